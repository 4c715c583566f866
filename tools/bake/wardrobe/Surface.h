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
  /// How deep in a fold or under something a point lies, 0 to 1. None unless given.
  std::function<float(float u, float v)> shadow;
  int around = 12;
  /// The number of even steps along it; 0 puts rows where it bends.
  int along = 0;
  /// Values of v, rising, that get a row even where it is straight.
  std::vector<float> creases;
  /// Which of its open edges the outline is also drawn along.
  bool inksTop = false, inksHem = false, inksSides = false;
};

/// Gives the colour of a vertex.
using Dye = std::function<glm::vec4(float u, float v)>;

/// Vertices row by row, without weights.
struct Grid {
  size_t columns = 0, rows = 0;
  std::vector<Vertex> vertices;
  bool isFlipped = false;
};

/// The surface under `transform`, then a strip for each inked edge.
std::vector<Grid> Tessellate(const Surface& surface, const glm::mat4& transform, const Dye& dye);

}  // namespace nuvo::bake
