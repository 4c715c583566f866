/*
 * Converts rotations between degrees and quaternions, and colors between text, floats and bytes.
 * ToEuler undoes exactly the axis order that FromEuler multiplies, so the two must change
 * together. It wraps its angles with Repeat.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <cmath>

namespace nuvo {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Column 2 is (sin y cos x, -sin x, cos y cos x), so this is cos x without its sign, and x lands
  // in -90..90: FromEuler({100, 0, 0}) reads back as {80, 180, 180}, the same rotation.
  const float cosX = std::hypot(m[2][0], m[2][2]);
  Vec3 angles{std::atan2(-m[2][1], cosX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
  if (cosX < 1e-4f) angles = {angles.x, std::atan2(-m[0][2], m[0][0]), 0};  // Straight up or down: y and z are one.
  angles = glm::degrees(angles);
  // Rounding noise just below zero must read as 0, not as 360.
  for (int axis = 0; axis < 3; ++axis) angles[axis] = std::abs(angles[axis]) < 1e-4f ? 0 : Repeat(angles[axis], 360);
  return angles;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) < 1e-8f) return kNoRotation;
  return glm::quatLookAtLH(glm::normalize(forward), up);
}

// Flooring carries negatives up: -30 / 360 floors to -1, which gives 330.
float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

std::optional<Color> Color::Parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return {};
  uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return {};
  // Six digits mean opaque: 0xff8000 becomes 0xff8000ff.
  if (text.size() == 7) rgba = rgba << 8 | 0xff;
  return Color32{uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba)}.ToColor();
}

Color32 Color32::From(Color color) {
  // Clamped first, since a float beyond a byte's range has no defined conversion; 0.5 gives 128.
  auto byte = [](float channel) { return uint8_t(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace nuvo
