#pragma once

#include "tools/bake/wardrobe/Wardrobe.h"

namespace nuvo::bake {

/// Makes the mesh that a list of pieces describes; docs/wardrobe.md lists what a piece can say. Throws on bad data.
Model Tailor(const Table& pieces, const Table& colors, const Wardrobe& wardrobe);

}  // namespace nuvo::bake
