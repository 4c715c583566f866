#pragma once

#include <string>
#include <string_view>

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace nuvo {

class Texture;

/// A colour as a plain record.
struct SimpleColor {
  float r = 0, g = 0, b = 0, a = 0;

  static SimpleColor GetSimpleColor(Color color) { return {color.r, color.g, color.b, color.a}; }
  Color ToEngineColor() const { return {r, g, b, a}; }
};
NUVO_RECORD(SimpleColor, r, g, b, a)

namespace ColorUtils {

/// The hue is in degrees, from 0 up to but not including 360; the others are 0 to 1.
struct Hsv {
  float hue = 0, saturation = 0, value = 0;
};

/// "FF8000", or "FF800080" with alpha.
std::string ColorToHex(Color32 color, bool alpha = false);
inline std::string ToHex(Color color, bool alpha = false) { return ColorToHex(Color32::From(color), alpha); }
/// The reverse. Throws std::invalid_argument for anything else, a leading mark included.
Color HexToColor(std::string_view hex);

/// From channels of 0 to 255, and back to them, dropping the fraction.
Color FromArgb(int alpha, int red, int green, int blue);
inline int R(Color color) { return int(color.r * 255); }
inline int G(Color color) { return int(color.g * 255); }
inline int B(Color color) { return int(color.b * 255); }
inline int A(Color color) { return int(color.a * 255); }

float GetHue(Color color);
Hsv ColorToHSV(Color color);
/// Opaque.
Color ColorFromHSV(float hue, float saturation, float value);

/// A pale and a dark grey of the colour, as for something that is switched off.
Color RGB2GRAY(Color color);
Color RGB2GRAYBlack(Color color);
Color Opposite(Color color);

/// Fills every pixel. The caller then calls MarkChanged.
void SetTextureColor(Texture& texture, Color color);

}  // namespace ColorUtils
}  // namespace nuvo
