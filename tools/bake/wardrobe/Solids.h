#pragma once

#include <vector>

#include "tools/bake/wardrobe/Surface.h"

namespace nuvo::bake {

struct Ring {
  glm::vec3 centre{};
  float wide = 0, deep = 0;
  /// Where the ring's depth points.
  glm::vec3 front{0, 0, 1};
};

/// A tube through elliptic rings. `style` may give "around", "along", "loop", "pleats", "twist", "bulges", "wave"
/// and "bend".
Surface Sweep(const std::vector<Ring>& rings, const Table& style);

/// An ellipsoid with those radii. `style` may give "around", "along" and "bumps".
Surface Ball(glm::vec3 radii, const Table& style);

/// A pillow whose rim is a smooth curve through `outline`, points in x and y round the origin.
Surface Puff(const Table& outline, const Table& style);

/// A wire along such an outline.
Surface Hoop(const Table& outline, const Table& style);

}  // namespace nuvo::bake
