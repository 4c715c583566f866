#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>
#include <numbers>

#include "engine/render/ShowingPart.h"

namespace nuvo {
namespace {

constexpr int kReach = 2;

PixelBuffer Paint(IVec2 size, const std::function<bool(Vec2)>& shows) {
  PixelBuffer picture{size.x, size.y, std::vector<Color32>(size_t(size.x) * size.y)};
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x)
      if (shows(Vec2(x, y) + .5f - Vec2(size) / 2.f)) picture.pixels[size_t(y) * size.x + x] = {255, 255, 255, 1};
  return picture;
}

/// Twelve beams from the centre to the edge of the circle inside the picture, over a disc half as wide: the rays.
bool Rays(Vec2 p, float radius) {
  const float angle = std::remainder(std::atan2(p.y, p.x), std::numbers::pi_v<float> / 6);
  const float length = glm::length(p);
  return length < radius / 2 || (length < radius && std::abs(angle) < .13f);
}

/// How many of the part's triangles hold a point strictly inside, in the picture's pixels.
int Holding(const ShowingPart& part, IVec2 size, Vec2 point) {
  int holding = 0;
  for (size_t i = 0; i + 2 < part.triangles.size(); i += 3) {
    Vec2 corner[3];
    for (int k = 0; k < 3; ++k) corner[k] = part.corners[part.triangles[i + k]] * Vec2(size);
    auto side = [&](int k) {
      const Vec2 a = corner[k], b = corner[(k + 1) % 3];
      return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    };
    holding += side(0) > 0 && side(1) > 0 && side(2) > 0;
  }
  return holding;
}

TEST(ShowingPartTest, TheShapeHoldsWhatShowsOnceAndLittleElse) {
  struct Case {
    const char* what;
    IVec2 size;
    std::function<bool(Vec2)> shows;
    float most;  ///< Of the picture that the shape may cover.
  } cases[] = {
      {"a glow, round in its square", {256, 256}, [](Vec2 p) { return glm::length(p) < 127; }, .86f},
      {"rays", {512, 512}, [](Vec2 p) { return Rays(p, 256); }, .63f},
      {"rays in a picture wider than high", {600, 320}, [](Vec2 p) { return Rays(p * Vec2(.5f, 1), 160); }, .72f},
      {"a blob off the centre", {256, 256}, [](Vec2 p) { return glm::distance(p, Vec2(60, -50)) < 40; }, .15f},
      {"a ring", {128, 128}, [](Vec2 p) { return std::abs(glm::length(p) - 50) < 6; }, .8f},
      {"the left half", {64, 64}, [](Vec2 p) { return p.x < 0; }, .88f},
      {"nothing", {64, 64}, [](Vec2) { return false; }, 0},
  };
  for (const Case& c : cases) {
    const PixelBuffer picture = Paint(c.size, c.shows);
    const ShowingPart part = FindShowingPart(picture, 8, kReach);
    EXPECT_LE(part.share, c.most) << c.what;
    double covered = 0;
    for (size_t i = 0; i + 2 < part.triangles.size(); i += 3) {
      const Vec2 a = part.corners[part.triangles[i]], b = part.corners[part.triangles[i + 1]],
                 c2 = part.corners[part.triangles[i + 2]];
      ASSERT_TRUE(glm::all(glm::greaterThanEqual(a, Vec2(0))) && glm::all(glm::lessThanEqual(a, Vec2(1)))) << c.what;
      const float area = ((b.x - a.x) * (c2.y - a.y) - (b.y - a.y) * (c2.x - a.x)) / 2;
      EXPECT_GT(area, 0) << c.what << ": a triangle turned the wrong way";
      covered += area;
    }
    EXPECT_NEAR(covered, part.share, 1e-3) << c.what;

    // Every point of the picture's half-pixel lattice where a filtered read would see any alpha lies in one triangle,
    // and no point in more than one.
    std::vector<int> alphaBefore(size_t(c.size.x + 1) * (c.size.y + 1));  // Summed, for counting over a square.
    for (int y = 0; y < c.size.y; ++y)
      for (int x = 0; x < c.size.x; ++x)
        alphaBefore[size_t(y + 1) * (c.size.x + 1) + x + 1] =
            (picture.At(x, y).a != 0) + alphaBefore[size_t(y) * (c.size.x + 1) + x + 1] +
            alphaBefore[size_t(y + 1) * (c.size.x + 1) + x] - alphaBefore[size_t(y) * (c.size.x + 1) + x];
    auto alphaIn = [&](int x0, int y0, int x1, int y1) {  // Pixels from x0, y0 up to x1, y1.
      x0 = std::clamp(x0, 0, c.size.x), x1 = std::clamp(x1, 0, c.size.x);
      y0 = std::clamp(y0, 0, c.size.y), y1 = std::clamp(y1, 0, c.size.y);
      if (x0 >= x1 || y0 >= y1) return 0;
      const size_t row = c.size.x + 1;
      return alphaBefore[y1 * row + x1] - alphaBefore[y0 * row + x1] - alphaBefore[y1 * row + x0] +
             alphaBefore[y0 * row + x0];
    };
    int missed = 0, twice = 0;
    for (int y = 1; y < 2 * c.size.y; ++y)
      for (int x = 1; x < 2 * c.size.x; ++x) {
        // Nudged off the lattice so that no point lies on a shared edge.
        const Vec2 point = Vec2(x, y) / 2.f + Vec2(1e-3f, 2e-3f);
        // The pixels whose centres lie within one of the point: a bilinear read.
        const IVec2 low(glm::floor(point - .5f)), high = low + 2;
        const int holding = Holding(part, c.size, point);
        missed += holding == 0 && alphaIn(low.x, low.y, high.x, high.y) > 0;
        twice += holding > 1;
      }
    EXPECT_EQ(missed, 0) << c.what << ": points that show were left out";
    EXPECT_EQ(twice, 0) << c.what << ": points drawn twice";
  }
}

TEST(ShowingPartTest, OnlyAGlowFallingStraightFromItsCentreIsACone) {
  struct Case {
    const char* what;
    std::function<float(float)> alpha;  ///< By the distance from the centre, in a picture of 128 pixels.
    Vec2 centre;
    bool cone;
  } cases[] = {
      {"a glow", [](float d) { return 242 * std::max(0.f, 1 - d / 60); }, {64, 64}, true},
      {"a glow off the centre", [](float d) { return 242 * std::max(0.f, 1 - d / 40); }, {70, 64}, false},
      {"a glow falling away as a curve",
       [](float d) { return 242 * std::max(0.f, 1 - d * d / 3600); },
       {64, 64},
       false},
      {"a glow with a ring",
       [](float d) { return std::abs(d - 30) < 2 ? 255 : 242 * std::max(0.f, 1 - d / 60); },
       {64, 64},
       false},
      {"a disc", [](float d) { return d < 50 ? 200.f : 0.f; }, {64, 64}, false},
  };
  for (const Case& c : cases) {
    PixelBuffer picture{128, 128, std::vector<Color32>(128 * 128)};
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x)
        picture.pixels[size_t(y) * 128 + x] = {255, 240, 200,
                                               uint8_t(c.alpha(glm::distance(Vec2(x, y) + .5f, c.centre)) + .5f)};
    Premultiply(picture);
    const ShowingPart part = FindShowingPart(picture, 8, kReach);
    EXPECT_EQ(!part.shades.empty(), c.cone) << c.what;
    if (!c.cone) continue;
    ASSERT_EQ(part.shades.size(), part.corners.size()) << c.what;
    EXPECT_NEAR(part.shades[0].a, 242, 2) << c.what << ": the centre's shade";
    EXPECT_LE(part.share, glm::pi<float>() * 62 * 62 / (128 * 128)) << c.what;
  }
}

}  // namespace
}  // namespace nuvo
