#pragma once

#include <array>
#include <limits>

#include "engine/core/Math.h"

namespace nuvo {

/// A box along the axes. It starts empty and grows.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return Empty() ? Vec3(0) : (min + max) / 2.f; }
  Vec3 Size() const { return Empty() ? Vec3(0) : max - min; }

  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  std::array<Vec3, 8> Corners() const {
    std::array<Vec3, 8> corners;
    for (int k = 0; k < 8; ++k) corners[k] = {k & 1 ? max.x : min.x, k & 2 ? max.y : min.y, k & 4 ? max.z : min.z};
    return corners;
  }

  /// The box around this one's corners in another space.
  Bounds Transformed(const Mat4& matrix) const {
    Bounds moved;
    if (!Empty())
      for (const Vec3 corner : Corners()) moved.Add(Vec3(matrix * Vec4(corner, 1)));
    return moved;
  }
};

/// A half-line; `direction` has length one.
struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace nuvo
