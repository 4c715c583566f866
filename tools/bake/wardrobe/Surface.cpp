#include "tools/bake/wardrobe/Surface.h"

#include <array>
#include <utility>

namespace nuvo::bake {
namespace {

using PointAt = std::function<glm::vec3(float u, float v)>;

constexpr int kProbes = 96;
/// How far the triangles may stray from the surface.
constexpr float kTolerance = 0.0015f;
/// Even a straight piece needs rows this close, to bend with its bones.
constexpr float kLongestStep = 0.11f;

using Probe = std::array<glm::vec3, 3>;

float DistanceToChord(glm::vec3 point, glm::vec3 from, glm::vec3 to) {
  const glm::vec3 chord = to - from;
  const float t = glm::clamp(dot(point - from, chord) / (dot(chord, chord) + 1e-12f), 0.f, 1.f);
  return distance(point, from + t * chord);
}

/// Appends the rows after `first` up to `last`, splitting where the surface strays furthest from a straight line.
void Subdivide(const std::vector<Probe>& probes, int first, int last, std::vector<float>& rows) {
  int split = -1;
  float worst = kTolerance;
  for (int i = first + 1; i < last; ++i) {
    for (size_t line = 0; line < probes[i].size(); ++line) {
      const float stray = DistanceToChord(probes[i][line], probes[first][line], probes[last][line]);
      if (stray > worst) worst = stray, split = i;
    }
  }
  if (split < 0 && last - first > 1 && distance(probes[first][0], probes[last][0]) > kLongestStep) {
    split = (first + last) / 2;
  }
  if (split < 0) return rows.push_back(float(last) / kProbes);
  Subdivide(probes, first, split, rows);
  Subdivide(probes, split, last, rows);
}

std::vector<float> ChooseRows(const PointAt& point, const Surface& surface) {
  const int along = surface.along;
  std::vector<float> rows{0};
  for (int i = 1; i <= along; ++i) rows.push_back(float(i) / along);
  if (along > 0) return rows;
  std::vector<Probe> probes;
  for (int i = 0; i <= kProbes; ++i) {
    const float v = float(i) / kProbes;
    probes.push_back({point(0, v), point(0.25f, v), point(0.5f, v)});
  }
  int first = 0;
  for (const float crease : surface.creases) {
    const int next = int(std::round(crease * kProbes));
    if (next > first) Subdivide(probes, std::exchange(first, next), next, rows);
  }
  Subdivide(probes, first, kProbes, rows);
  return rows;
}

glm::vec3 Direction(glm::vec3 vector) { return length(vector) > 1e-14f ? normalize(vector) : glm::vec3(0, 1, 0); }

/// The outline is the mesh's back faces pushed out along their normals, so an open edge has none. This strip lies
/// hidden just behind an edge, facing in, with normals that push it out past the edge.
Grid InkStrip(const Grid& grid, size_t first, ptrdiff_t step, size_t count, ptrdiff_t inwards, bool isFlipped) {
  Grid strip{count, 2, std::vector<Vertex>(2 * count), isFlipped != grid.isFlipped};
  for (size_t i = 0; i < count; ++i) {
    const Vertex& edge = grid.vertices[first + i * step];
    const glm::vec3 beyond = Direction(edge.position - grid.vertices[first + i * step + inwards].position);
    Vertex &outer = strip.vertices[i] = edge, &inner = strip.vertices[count + i] = edge;
    outer.position -= 0.0002f * edge.normal;
    outer.normal = Direction(beyond + 0.3f * edge.normal);
    inner.position -= 0.002f * beyond + 0.0012f * edge.normal;
    inner.normal = -beyond;
  }
  return strip;
}

}  // namespace

std::vector<Grid> Tessellate(const Surface& surface, const glm::mat4& transform, const Dye& dye) {
  const PointAt point = [&](float u, float v) { return glm::vec3(transform * glm::vec4(surface.point(u, v), 1)); };
  const std::vector<float> rows = ChooseRows(point, surface);
  Grid grid{size_t(surface.around) + 1, rows.size(), {}, determinant(transform) < 0};
  const float du = 0.25f / surface.around, dv = 0.004f;
  for (const float v : rows) {
    // A tip has no normal of its own; it takes the one just beside it.
    const float inner = glm::clamp(v, 1.5f * dv, 1 - 1.5f * dv);
    for (int column = 0; column <= surface.around; ++column) {
      const float u = float(column) / surface.around;
      const glm::vec3 normal = cross(Direction(point(u, inner + dv) - point(u, inner - dv)),
                                     Direction(point(u + du, inner) - point(u - du, inner)));
      grid.vertices.push_back({.position = point(u, v),
                               .normal = Direction(grid.isFlipped ? -normal : normal),
                               .uv = surface.uv ? surface.uv(u, v) : glm::vec2(u, v),
                               .color = dye(u, v)});
    }
  }
  std::vector<Grid> grids{grid};
  const auto columns = ptrdiff_t(grid.columns);
  if (surface.inksTop) grids.push_back(InkStrip(grid, 0, 1, columns, columns, true));
  if (surface.inksHem) grids.push_back(InkStrip(grid, (grid.rows - 1) * columns, 1, columns, -columns, false));
  if (surface.inksSides) {
    grids.push_back(InkStrip(grid, 0, columns, grid.rows, 1, false));
    grids.push_back(InkStrip(grid, columns - 1, columns, grid.rows, -1, true));
  }
  return grids;
}

}  // namespace nuvo::bake
