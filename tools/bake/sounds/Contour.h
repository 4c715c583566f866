#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace nuvo::bake {

/// The value at `progress` (0 to 1) of a line through evenly spaced points, of which there is at least one.
inline float Along(std::span<const float> points, float progress) {
  const float position = progress * (points.size() - 1);
  const size_t index = std::min(static_cast<size_t>(position), points.size() - 1);
  return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], position - index);
}

}  // namespace nuvo::bake
