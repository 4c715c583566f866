/*
 * Checks the pixel area that fill::TriangleArea reports for one triangle given in clip space, on a
 * picture of 64 x 64. Each case changes the scissor, the winding kept or the cut by depth and
 * compares the result with an area worked out by geometry.
 */
#include <gtest/gtest.h>

#include "engine/render/FillCount.h"

namespace nuvo {
namespace {

TEST(FillCountTest, ATriangleCountsThePixelsTheDriverWouldDraw) {
  const PixelRect screen{0, 0, 64, 64};
  // Counterclockwise on the picture, half of it: 2048 pixels.
  const std::array<Vec4, 3> half{Vec4(-1, -1, 0, 1), Vec4(1, -1, 0, 1), Vec4(1, 1, 0, 1)};
  // The near plane cuts off the corner at (1, 1) a third of the way along its edges.
  const std::array<Vec4, 3> throughNear{Vec4(-1, -1, 0, 1), Vec4(1, -1, 0, 1), Vec4(1, 1, -3, 1)};
  // With w negative at all corners nothing can show, even where depth does not clip.
  const std::array<Vec4, 3> behind{Vec4(-1, -1, 0, -1), Vec4(1, -1, 0, -1), Vec4(1, 1, 0, -1)};
  // The half lies below the diagonal: its left 32 columns hold 32 x 32 / 2 = 512 pixels. The near
  // plane leaves a strip 64 / 3 high, 64 wide below and 128 / 3 above.
  struct Case {
    const char* what;
    std::array<Vec4, 3> corners;
    PixelRect clip;
    bool depthClipped;
    fill::Keep keep;
    double pixels;
  } cases[] = {
      {"whole", half, screen, true, fill::Keep::Both, 2048},
      {"scissored to the left half", half, {0, 0, 32, 64}, true, fill::Keep::Both, 512},
      {"outside the scissor", half, {0, 40, 20, 24}, true, fill::Keep::Both, 0},
      {"its winding culled", half, screen, true, fill::Keep::Clockwise, 0},
      {"its winding kept", half, screen, true, fill::Keep::Counterclockwise, 2048},
      {"cut by the near plane", throughNear, screen, true, fill::Keep::Both, (64 + 128 / 3.) / 2 * 64 / 3.},
      {"drawn without depth, not cut", throughNear, screen, false, fill::Keep::Both, 2048},
      {"behind the eye", behind, screen, false, fill::Keep::Both, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(fill::TriangleArea(c.corners, {64, 64}, c.clip, c.depthClipped, c.keep), c.pixels, 0.5) << c.what;
}

}  // namespace
}  // namespace nuvo
