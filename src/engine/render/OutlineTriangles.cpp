#include "engine/render/OutlineTriangles.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "engine/render/Mesh.h"

namespace nuvo {
namespace {

/// How many rings of triangles around the turning line are kept: those right at it and their neighbours, since close
/// to the line a triangle is seen edge on and may be narrower than the outline.
constexpr int kRings = 2;

}  // namespace

MeshPlaces FindPlaces(const Mesh& mesh) {
  const auto& positions = mesh.positions;
  const auto place = [&](uint32_t vertex) {
    return std::tuple(positions[vertex].x, positions[vertex].y, positions[vertex].z);
  };
  std::vector<uint32_t> order(positions.size());
  std::iota(order.begin(), order.end(), 0u);
  std::ranges::stable_sort(order, {}, place);
  MeshPlaces places{.first = std::vector<uint32_t>(positions.size()),
                    .onOpenEdge = std::vector<uint8_t>(positions.size())};
  for (size_t i = 0; i < order.size(); ++i)
    places.first[order[i]] = i > 0 && place(order[i]) == place(order[i - 1]) ? places.first[order[i - 1]] : order[i];

  std::vector<std::pair<uint32_t, uint32_t>> edges;
  for (const Mesh::Submesh& submesh : mesh.submeshes) {
    edges.clear();
    const uint32_t* corners = mesh.indices.data() + submesh.firstIndex;
    for (uint32_t i = 0; i + 2 < submesh.indexCount; i += 3)
      for (int k = 0; k < 3; ++k)
        edges.push_back(std::minmax(places.first[corners[i + k]], places.first[corners[i + (k + 1) % 3]]));
    std::ranges::sort(edges);
    for (size_t i = 0; i < edges.size(); ++i) {
      const bool shared = (i > 0 && edges[i - 1] == edges[i]) || (i + 1 < edges.size() && edges[i + 1] == edges[i]);
      if (!shared) places.onOpenEdge[edges[i].first] = places.onOpenEdge[edges[i].second] = 1;
    }
  }
  return places;
}

void OutlineTriangles(std::span<const uint32_t> triangles, std::span<const Vec2> points, const MeshPlaces& places,
                      bool clockwise, std::vector<uint32_t>& kept) {
  // 1 if a front face touches a place, 2 a back face, and both where the surface turns away.
  std::vector<uint8_t> faces(points.size(), 0);
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2 a = points[triangles[i]], b = points[triangles[i + 1]], c = points[triangles[i + 2]];
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    const uint8_t face = (area < 0) == clockwise ? 1 : 2;
    for (int k = 0; k < 3; ++k) faces[places.first[triangles[i + k]]] |= face;
  }
  // Places at the turning line, widened by rings; open edges are kept as they are.
  std::vector<uint8_t> near(points.size(), 0);
  for (size_t place = 0; place < points.size(); ++place) near[place] = faces[place] == 3;
  for (int ring = 1; ring < kRings; ++ring) {
    std::vector<uint8_t> wider = near;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      const uint32_t a = places.first[triangles[i]], b = places.first[triangles[i + 1]],
                     c = places.first[triangles[i + 2]];
      if (near[a] || near[b] || near[c]) wider[a] = wider[b] = wider[c] = 1;
    }
    near = std::move(wider);
  }
  for (size_t place = 0; place < points.size(); ++place) near[place] |= places.onOpenEdge[place];
  kept.clear();
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const uint32_t a = places.first[triangles[i]], b = places.first[triangles[i + 1]],
                   c = places.first[triangles[i + 2]];
    if (near[a] || near[b] || near[c]) kept.insert(kept.end(), triangles.begin() + i, triangles.begin() + i + 3);
  }
}

}  // namespace nuvo
