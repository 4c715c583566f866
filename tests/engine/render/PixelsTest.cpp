/*
 * Lights one pixel with the faintest alpha in an otherwise clear picture and checks which cells of
 * a four-by-four grid MeasureCoverage says show.
 */
#include <gtest/gtest.h>

#include "engine/render/Pixels.h"

namespace nuvo {
namespace {

TEST(PixelsTest, ACellShowsWhenAPixelWithinItsReachHasAnyAlpha) {
  struct Case {
    const char* what;
    IVec2 pixel;
    int reach;
    std::vector<IVec2> showing;
  } cases[] = {
      {"in its cell alone", {20, 40}, 0, {{1, 2}}},
      {"reaching the cells beside it", {15, 15}, 2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
      {"out of their reach", {13, 13}, 2, {{0, 0}}},
      {"at the far corner", {63, 63}, 1, {{3, 3}}},
  };
  for (const Case& c : cases) {
    PixelBuffer picture{64, 64, std::vector<Color32>(64 * 64, {255, 255, 255, 0})};
    picture.pixels[c.pixel.y * 64 + c.pixel.x].a = 1;
    const Coverage coverage = MeasureCoverage(picture, 4, c.reach);
    // Cells are 16 pixels wide: from 15, a reach of 2 touches 17, past the border; from 13 it
    // stops at 15.
    EXPECT_EQ(coverage.empty, 16 - int(c.showing.size())) << c.what;
    for (const IVec2 cell : c.showing) EXPECT_TRUE(coverage.Shows(cell.x, cell.y)) << c.what;
  }
}

}  // namespace
}  // namespace nuvo
