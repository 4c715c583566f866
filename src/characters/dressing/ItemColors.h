#pragma once

#include <optional>
#include <string_view>

#include "data/items/AssetCategoryType.h"
#include "engine/core/Math.h"

namespace nuvo {

class Material;

/// Clear for None and for a value without a name. Default is white with alpha 0: a tint that changes nothing.
Color GetTargetColorByColorType(AssetColorType type);

/// Sets "_Discolor" where the material has it, and otherwise "_Color".
void Tint(Material& material, Color color);

/// Reads a saved hair colour, "red,green,blue,alpha"; nothing for any other text.
std::optional<Color> ParseHairColor(std::string_view text);

}  // namespace nuvo
