#pragma once

#include <span>
#include <string>

#include "tools/bake/wardrobe/Wardrobe.h"

namespace nuvo::bake {

// Each gives the bytes of one glTF binary, in the form that docs/content.md describes.

std::string ModelBundle(const std::string& name, const Model& model, const Skeleton& skeleton);

/// One material for each finish, in an item's `colors`.
std::string MaterialBundle(const std::string& name, std::span<const Finish> finishes, const Table& colors,
                           const Wardrobe& wardrobe);

std::string IconBundle(const Bitmap& icon);

}  // namespace nuvo::bake
