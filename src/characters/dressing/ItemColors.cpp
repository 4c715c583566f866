/*
 * Supplies the colours for items: looks up a fixed table by colour type, reads a saved hair colour
 * from text, and sets a colour on a material.
 */
#include "characters/dressing/ItemColors.h"

#include <array>
#include <locale>
#include <sstream>

#include "engine/render/Material.h"

namespace nuvo {
namespace {

// The enum's value is the index, so the rows must keep the order of AssetColorType. The assertion
// below catches a missing row but not two that are swapped.
constexpr auto kColors = std::to_array<Color32>({
    {0, 0, 0, 0},        // None
    {255, 255, 255, 0},  // Default
    {255, 0, 16, 255},   // Red
    {255, 0, 174, 255},  // Pink
    {241, 0, 255, 255},  // Powder
    {0, 44, 255, 255},   // Navy
    {0, 234, 255, 255},  // Young
    {2, 161, 255, 255},  // Blue
    {0, 255, 12, 255},   // Green
    {241, 255, 0, 255},  // Yellow
    {135, 0, 255, 255},  // Purple
    {0, 255, 202, 255},  // DarkGreen
    {255, 174, 0, 255},  // Naturals
    {255, 111, 0, 255},  // Orange
    {255, 58, 0, 255},   // OrangeRed
    {167, 255, 0, 255},  // Lime
    {0, 244, 255, 255},  // Cyan
    {255, 0, 248, 255},  // Mauve
    {255, 142, 0, 255},  // Brown
    {99, 53, 8, 255},    // LightBrown
    {255, 195, 0, 255},  // LightNaturals
    {255, 185, 0, 255},  // LightYellow
});
static_assert(kColors.size() == size_t(AssetColorType::Color_LightYellow) + 1);

}  // namespace

Color GetTargetColorByColorType(AssetColorType type) {
  // A negative value turns into a huge size_t, so this one comparison guards both ends of the
  // table.
  return size_t(type) < kColors.size() ? kColors[size_t(type)].ToColor() : Color::Clear();
}

void Tint(Material& material, Color color) {
  material.SetColor(material.HasProperty("_Discolor") ? "_Discolor" : "_Color", color);
}

std::optional<Color> ParseHairColor(std::string_view text) {
  std::istringstream numbers{std::string(text)};
  // With a global locale that uses decimal commas, the separators could be read as part of the
  // numbers.
  numbers.imbue(std::locale::classic());
  Color color;
  char comma[3]{};
  numbers >> color.r >> comma[0] >> color.g >> comma[1] >> color.b >> comma[2] >> color.a;
  // "1,0.5,0,1" gives red 1, green 0.5, blue 0 and alpha 1. "1;0.5;0;1" also yields four numbers,
  // but its separators fail the second test.
  if (!numbers || std::string_view(comma, 3) != ",,,") return {};
  return color;
}

}  // namespace nuvo
