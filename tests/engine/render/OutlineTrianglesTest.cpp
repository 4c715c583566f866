#include <gtest/gtest.h>

#include <numbers>

#include "engine/render/Mesh.h"
#include "engine/render/OutlineTriangles.h"

namespace nuvo {
namespace {

constexpr int kBands = 9, kColumns = 12;

/// A ball seen along +z from far away, its front pole towards the eye, in bands of latitude; its seam and poles have
/// a vertex for each column, as where two pictures meet. Each triangle is remembered by its band and column.
struct Ball {
  explicit Ball(int bands = kBands) {
    for (int i = 0; i <= kBands; ++i)
      for (int j = 0; j <= kColumns; ++j) {
        // Exactly one position at each pole and along the seam, as the bake writes them.
        const float theta = std::numbers::pi_v<float> * float(i) / kBands;
        const float phi = 2 * std::numbers::pi_v<float> * float(j % kColumns) / kColumns;
        const float ring = i == 0 || i == kBands ? 0 : std::sin(theta);
        mesh.positions.push_back({ring * std::cos(phi), ring * std::sin(phi), -std::cos(theta)});
      }
    const auto vertex = [](int i, int j) { return uint32_t(i * (kColumns + 1) + j); };
    for (int i = 0; i < bands; ++i)
      for (int j = 0; j < kColumns; ++j) {
        Add({vertex(i, j), vertex(i, j + 1), vertex(i + 1, j + 1)}, i, j);
        Add({vertex(i, j), vertex(i + 1, j + 1), vertex(i + 1, j)}, i, j);
      }
    mesh.submeshes = {{0, uint32_t(mesh.indices.size())}};
    mesh.places = FindPlaces(mesh);
    for (const Vec3 p : mesh.positions) points.emplace_back(p.x, p.y);
  }

  /// Winds each triangle clockwise where it faces the eye, as the game's are.
  void Add(std::array<uint32_t, 3> corners, int band, int column) {
    const Vec3 a = mesh.positions[corners[0]], b = mesh.positions[corners[1]], c = mesh.positions[corners[2]];
    if (a == b || b == c || a == c) return;
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if ((a.z + b.z + c.z < 0) != (area < 0)) std::swap(corners[1], corners[2]);
    mesh.indices.insert(mesh.indices.end(), corners.begin(), corners.end());
    places.push_back({band, column});
  }

  /// How many triangles of each band are kept, and of each column.
  std::pair<std::vector<int>, std::vector<int>> Kept() const {
    std::vector<uint32_t> kept;
    OutlineTriangles(mesh.indices, points, mesh.places, true, kept);
    std::vector<int> bands(kBands), columns(kColumns);
    for (size_t i = 0; i < kept.size(); i += 3)
      for (size_t t = 0; t < mesh.indices.size(); t += 3)
        if (std::equal(kept.begin() + i, kept.begin() + i + 3, mesh.indices.begin() + t)) {
          ++bands[places[t / 3].first];
          ++columns[places[t / 3].second];
        }
    return {bands, columns};
  }

  Mesh mesh;
  std::vector<Vec2> points;
  std::vector<std::pair<int, int>> places;
};

TEST(OutlineTriangles, KeepOnlyWhatLiesNearTheTurningLineOrAnOpenEdge) {
  const auto [bands, columns] = Ball().Kept();
  // The line where the ball turns away runs through band 4, between its rings 4 and 5.
  for (const int band : {3, 4, 5}) EXPECT_EQ(bands[band], 2 * kColumns) << band;
  EXPECT_EQ(bands[0], 0) << "the front, which the outline's culling drops anyway";
  EXPECT_EQ(bands[kBands - 1], 0) << "the back, hidden behind the front";
  for (const int column : columns) EXPECT_EQ(column, columns[0]) << "the seam and poles hold as one";

  // With its back cap cut away, the inside shows through the hole: what is around it stays.
  const auto [opened, _] = Ball(kBands - 1).Kept();
  EXPECT_EQ(opened[kBands - 2], 2 * kColumns);
  EXPECT_EQ(opened[0], 0);
}

}  // namespace
}  // namespace nuvo
