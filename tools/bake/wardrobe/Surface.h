#pragma once

#include <functional>
#include <vector>

#include "tools/bake/wardrobe/Model.h"

namespace nuvo::bake {

/// A smooth sheet over u (around) and v (along), both from 0 to 1. It faces towards cross(along, around).
struct Surface {
  std::function<glm::vec3(float u, float v)> point;
  /// (u, v) unless given.
  std::function<glm::vec2(float u, float v)> uv;
  int around = 12;
  /// The number of even steps along it; 0 puts rows where it bends.
  int along = 0;
  /// Whether the outline is also drawn along its open ends, and along its sides.
  bool inksEnds = false, inksSides = false;
};

/// Vertices row by row, without weights. Their colours run from black to white along the surface.
struct Grid {
  size_t columns = 0, rows = 0;
  std::vector<Vertex> vertices;
  bool isFlipped = false;
};

/// The surface under `transform`, then a strip for each inked edge.
std::vector<Grid> Tessellate(const Surface& surface, const glm::mat4& transform);

}  // namespace nuvo::bake
