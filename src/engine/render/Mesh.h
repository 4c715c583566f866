#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace nuvo {
class Material;

/// Triangles, with what a skeleton and morphs need to move them. Seen from the front, a triangle's corners run
/// clockwise.
///
/// As a resource: the first mesh of `<path>.glb`.
struct Mesh {
  struct Submesh {
    uint32_t firstIndex = 0, indexCount = 0;
  };
  struct Influence {
    std::array<uint16_t, 4> bones{};
    Vec4 weights{0};
  };
  /// What a morph channel adds at 100 percent. Only the vertices that it moves are listed.
  struct MorphOffset {
    uint32_t vertex;
    Vec3 position, normal;
  };

  static std::shared_ptr<Mesh> LoadResource(const std::string& path);

  /// Call it after changing `positions`.
  void MeasureBounds() {
    bounds = {};
    for (const Vec3 position : positions) bounds.Add(position);
  }

  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  ///< One for each position, like the next three; or none.
  std::vector<Vec2> uvs;
  std::vector<Color32> colors;
  std::vector<Influence> influences;
  std::vector<uint32_t> indices;
  std::vector<Submesh> submeshes;
  Bounds bounds;

  std::vector<std::string> boneNames;
  std::vector<Mat4> bindPoses;  ///< From the mesh's space to each bone's.
  std::vector<std::vector<MorphOffset>> morphs;

  /// Those that its file gave the submeshes; a renderer with none of its own draws with these.
  std::vector<std::shared_ptr<Material>> materials;
};

}  // namespace nuvo
