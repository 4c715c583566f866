/*
 * Mirrors vertices and joins grids of them into triangles. Callers append a grid's vertices first
 * and call JoinGrid straight after, since it finds them by counting back from the end.
 */
#include "tools/bake/wardrobe/Model.h"

#include <algorithm>
#include <utility>

namespace nuvo::bake {

Vertex Mirrored(Vertex vertex, const Skeleton& skeleton) {
  vertex.position.x *= -1;
  vertex.normal.x *= -1;
  // The old weights are taken out first, so no share is left on the original side's bones.
  for (const auto& [bone, weight] : std::exchange(vertex.weights, {})) vertex.weights[skeleton[bone].twin] = weight;
  return vertex;
}

void Model::JoinGrid(size_t columns, size_t rows, const Finish& finish, bool isFlipped) {
  // Pieces with equal finishes share one submesh.
  auto submesh = std::ranges::find(submeshes, finish, &Submesh::finish);
  if (submesh == submeshes.end()) submesh = submeshes.insert(submesh, {finish});
  const auto coincide = [&](uint32_t a, uint32_t b) {
    return distance(vertices[a].position, vertices[b].position) < 1e-5f && vertices[a].weights == vertices[b].weights;
  };
  const auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
    // Drops slivers where a grid closes to a point. Vertices that coincide but have different
    // weights stay joined, because their bones can pull them apart.
    if (coincide(a, b) || coincide(b, c) || coincide(c, a)) return;
    submesh->indices.insert(submesh->indices.end(), {a, isFlipped ? c : b, isFlipped ? b : c});
  };
  const size_t first = vertices.size() - columns * rows;
  for (size_t row = 0; row + 1 < rows; ++row) {
    for (size_t column = 0; column + 1 < columns; ++column) {
      const uint32_t above = first + row * columns + column, below = above + columns;
      // The diagonals mirror about the middle, so that both halves of a symmetric piece shade alike.
      if (2 * column + 1 < columns) {
        add(above, below, above + 1);
        add(above + 1, below, below + 1);
      } else {
        add(above, below, below + 1);
        add(above, below + 1, above + 1);
      }
    }
  }
}

}  // namespace nuvo::bake
