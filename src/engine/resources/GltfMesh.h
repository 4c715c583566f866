#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace tinygltf {
class Model;
}

namespace nuvo {

/// Converts one of the model's meshes, with the skin of the first node that shows it, into the game's space. Every
/// number in the file is checked; throws for one that points nowhere.
Mesh ReadGltfMesh(const tinygltf::Model& model, int index, std::span<const std::shared_ptr<Material>> materials);

/// The bytes of a buffer view; throws if it reaches past its buffer.
std::string_view ReadGltfView(const tinygltf::Model& model, int index);

}  // namespace nuvo
