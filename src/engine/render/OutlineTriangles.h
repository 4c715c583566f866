#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace nuvo {
struct Mesh;

/// Where each vertex of a mesh stands among the others: the outline needs to know which triangles meet across a seam
/// between two pictures, where each side has a vertex of its own.
struct MeshPlaces {
  /// For each vertex, the first vertex at the same position.
  std::vector<uint32_t> first;
  /// Whether a vertex lies on an edge of its piece that no other triangle of its submesh shares.
  std::vector<uint8_t> onOpenEdge;
};

MeshPlaces FindPlaces(const Mesh& mesh);

/// The triangles of `triangles` that can show in a toon outline, which is drawn from the back faces pushed out along
/// their normals: those near where the surface turns away from the eye and near its open edges. A back face further in
/// lies behind the same surface's front and is hidden by it, so leaving it out saves setting it up for nothing.
/// `points` are the mesh's vertices on the picture, and `clockwise` whether a front face runs clockwise there.
void OutlineTriangles(std::span<const uint32_t> triangles, std::span<const Vec2> points, const MeshPlaces& places,
                      bool clockwise, std::vector<uint32_t>& kept);

}  // namespace nuvo
