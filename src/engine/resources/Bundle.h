#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace nuvo {
class Node;
class SkinnedMeshRenderer;

/// The meshes, materials and pictures of one glTF binary, in the game's space (see docs/content.md). To unload a
/// bundle, let go of it: whatever was taken from it lives on with its holder.
///
/// As a resource: `<path>.glb`.
struct Bundle {
  static constexpr std::string_view kExtension = "glb";

  /// Throws std::runtime_error, saying what is wrong, for anything but a sound file. Pictures are not decoded yet.
  static std::shared_ptr<Bundle> Parse(std::string_view file);
  static std::shared_ptr<Bundle> LoadResource(const std::string& path);

  /// The main asset is the first mesh, or, in a bundle without one, the first picture. Empty if it is not of that kind.
  std::shared_ptr<Mesh> MainMesh() const { return meshes.empty() ? nullptr : meshes.front(); }
  std::shared_ptr<Texture> MainTexture() const {
    return meshes.empty() && !textures.empty() ? textures.front() : nullptr;
  }

  /// A new node that shows the main mesh, not yet bound to any bones; empty if there is no mesh.
  Ref<SkinnedMeshRenderer> InstantiateMainMesh(Node* parent = nullptr) const;

  /// The Mesh, Material or Texture of that name, ignoring case; empty if there is none.
  template <class T>
  std::shared_ptr<T> Find(std::string_view name) const;

  std::vector<std::shared_ptr<Mesh>> meshes;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<std::shared_ptr<Texture>> textures;
};

}  // namespace nuvo
