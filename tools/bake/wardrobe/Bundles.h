#pragma once

#include <span>
#include <string>

#include "tools/bake/wardrobe/Wardrobe.h"

namespace nuvo::bake {

// Each gives the bytes of one glTF binary, in the form that docs/content.md describes.

std::string ModelBundle(const std::string& name, const Model& model, const Skeleton& skeleton);

/// A mesh that no bones move, in the space of the node that draws it, with no materials of its own.
std::string MeshBundle(const std::string& name, const Model& model);

/// One material for each finish, in an item's `colors`.
std::string MaterialBundle(const std::string& name, std::span<const Finish> finishes, const Table& colors,
                           const Wardrobe& wardrobe);

std::string IconBundle(const Bitmap& icon);

}  // namespace nuvo::bake
