#include "util/ColorUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/Texture.h"

namespace nuvo::ColorUtils {
namespace {

float Luminance(Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; }

Color Grey(Color color, float level) {
  const int grey = int(level * 255);
  return FromArgb(A(color), grey, grey, grey);
}

}  // namespace

std::string ColorToHex(Color32 color, bool alpha) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a).substr(0, alpha ? 8 : 6);
}

Color HexToColor(std::string_view hex) {
  if (const auto color = Color::Parse(fmt::format("#{}", hex.substr(0, 8)))) return *color;
  throw std::invalid_argument(fmt::format("\"{}\" is not a colour", hex));
}

Color FromArgb(int alpha, int red, int green, int blue) {
  return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
}

float GetHue(Color color) {
  const int r = R(color), g = G(color), b = B(color);
  const auto [least, most] = std::minmax({r, g, b});
  if (least == most) return 0;
  const float spread = float(most - least);
  const float sector = b == most ? 4 + (r - g) / spread : g == most ? 2 + (b - r) / spread : 6 + (g - b) / spread;
  return std::fmod(sector * 60, 360.f);
}

Hsv ColorToHSV(Color color) {
  const auto [least, most] = std::minmax({R(color), G(color), B(color)});
  return {GetHue(color), most == 0 ? 0 : 1 - float(least) / float(most), most / 255.f};
}

Color ColorFromHSV(float hue, float saturation, float value) {
  const double sector = std::floor(hue / 60.0), within = hue / 60.0 - sector;
  const auto byte = [&](double loss) { return int(std::nearbyint(value * 255.0 * (1 - loss * saturation))); };
  const int v = byte(0), p = byte(1), q = byte(within), t = byte(1 - within);
  switch (int(std::fmod(sector, 6))) {
    case 0:
      return FromArgb(255, v, t, p);
    case 1:
      return FromArgb(255, q, v, p);
    case 2:
      return FromArgb(255, p, v, t);
    case 3:
      return FromArgb(255, p, q, v);
    case 4:
      return FromArgb(255, t, p, v);
    default:
      return FromArgb(255, v, p, q);
  }
}

Color RGB2GRAY(Color color) { return Grey(color, Luminance(color) * 0.3f + 0.42f); }

Color RGB2GRAYBlack(Color color) { return Grey(color, (Luminance(color) * 0.3f + 0.35f) * 0.5f); }

Color Opposite(Color color) { return FromArgb(A(color), 255 - R(color), 255 - G(color), 255 - B(color)); }

void SetTextureColor(Texture& texture, Color color) { std::ranges::fill(texture.EditPixels(), Color32::From(color)); }

}  // namespace nuvo::ColorUtils
