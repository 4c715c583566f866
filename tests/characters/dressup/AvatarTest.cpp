/*
 * Checks that CutToMask clears a picture where a mask is clear, whatever the mask's size, and
 * leaves it alone when the mask is empty.
 */
#include <gtest/gtest.h>

#include "characters/dressup/Avatar.h"
#include "engine/render/Pixels.h"

namespace nuvo {
namespace {

/// A mask clear on its left half.
PixelBuffer HalfMask(int size) {
  PixelBuffer mask{size, size, std::vector<Color32>(size_t(size) * size, Color32{255, 255, 255, 255})};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size / 2; ++x) mask.pixels[size_t(y) * size + x].a = 0;
  return mask;
}

// Columns 7 and 8 lie on either side of the edge. Scaled to a mask of 8 they fall on columns 3 and
// 4, to one of 32 on 14 and 16, and the clear half ends before 4 and 16.
TEST(AvatarTest, AMaskOfAnySizeCutsThePictureWhereItIsClearInProportion) {
  for (const int maskSize : {8, 16, 32}) {
    PixelBuffer picture{16, 16, std::vector<Color32>(256, Color32{10, 20, 30, 255})};
    CutToMask(picture, HalfMask(maskSize));
    EXPECT_EQ(picture.At(0, 5).a, 0) << maskSize;
    EXPECT_EQ(picture.At(7, 15).a, 0) << maskSize;
    EXPECT_EQ(picture.At(8, 0).a, 255) << maskSize;
    EXPECT_EQ(picture.At(15, 15).a, 255) << maskSize;
  }
}

TEST(AvatarTest, AnEmptyMaskLeavesThePictureWhole) {
  PixelBuffer picture{4, 4, std::vector<Color32>(16, Color32{1, 2, 3, 255})};
  CutToMask(picture, PixelBuffer{});
  // All 4 * 4 pixels must still be opaque.
  EXPECT_EQ(std::ranges::count(picture.pixels, 255, &Color32::a), 16);
}

}  // namespace
}  // namespace nuvo
