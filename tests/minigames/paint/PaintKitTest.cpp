/*
 * Tests the paint kit alone, without a scene or a controller. Begin hands it a picture through the
 * material, the tests set brush, mask, pattern and layer and call Paint, and the result is read
 * from the layer or the shown texture. One test compares random strokes with PlainPainter pixel by
 * pixel; the others fix the order of layers, the filling of short moves and the answer to a
 * missing texture by hand-worked numbers.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "minigames/beauty/paint/NuvoMakeupPaintKit.h"
#include "tests/minigames/paint/PlainPainter.h"

namespace nuvo {
namespace {

using FillMode = NuvoMakeupPattern::FillMode;

std::shared_ptr<Texture> Plain(int side, Color32 color) {
  return Texture::Create({side, side, std::vector(side * side, color)});
}

struct PaintKitTest : testing::Test {
  // Starts the kit anew on this picture with an empty mask. Brush, pattern and layer are left for
  // the test to set before it paints.
  void Begin(std::shared_ptr<Texture> origin) {
    material->SetTexture("_MainTex", std::move(origin));
    kit.Init(material);
    kit.CurrentPaintMask.emplace();
  }
  Color32 At(int x, int y) { return material->MainTexture()->Pixels()[y * material->MainTexture()->Width() + x]; }

  // Both ends can be drawn.
  int Between(int low, int high) { return low + int(random() % (high - low + 1)); }
  float Fraction(float low, float high) { return low + (high - low) * Between(0, 9999) / 9999; }
  /// With plenty of the values that the rules treat apart.
  uint8_t Byte() { return Between(0, 2) ? Between(0, 255) : std::array{0, 0, 127, 128, 255}[Between(0, 4)]; }
  PixelBuffer Noise(IVec2 size) {
    PixelBuffer picture{size.x, size.y, std::vector<Color32>(size.x * size.y)};
    for (Color32& pixel : picture.pixels) pixel = {Byte(), Byte(), Byte(), Byte()};
    return picture;
  }

  std::mt19937 random{7};
  std::shared_ptr<Material> material = Material::Create("Toon");
  NuvoMakeupPaintKit kit;
};

// Paint stays on the layers from stroke to stroke, so later strokes also meet old paint, both when
// adding and when erasing.
TEST_F(PaintKitTest, RandomStrokesGiveExactlyThePixelsOfThePlainRules) {
  // In the large picture a float's rounding shows, and carries the last row's column past the end.
  const PixelBuffer large = Noise({1024, 1024});
  // A square, an odd size, a larger one and a long flat one. In the last, the height of 40 allows
  // filling only while half the squared move is below 10.
  for (const IVec2 size : {IVec2(128, 128), IVec2(101, 67), IVec2(300, 211), IVec2(1500, 40)}) {
    PlainPainter plain{.origin = Noise(size)};
    Begin(Texture::Create(plain.origin, AlphaMode::Premultiplied));
    const auto anyPicture = [&] {
      // One picture in six is the large one, two in six have the canvas's size and three in six
      // have sides from 1 to 140.
      const int kind = Between(0, 5);
      return kind == 0 ? large : Noise(kind < 3 ? size : IVec2(Between(1, 140), Between(1, 140)));
    };
    for (int stroke = 0; stroke < 50; ++stroke) {
      plain.brush = anyPicture(), plain.mask = anyPicture(), plain.pattern = anyPicture();
      // One stroke in eight uses a dab twice as wide as the canvas.
      plain.size = Between(0, 7) ? Fraction(1, 90) : 2.f * size.x;
      plain.mix = {Byte(), Byte(), Byte(), 255};
      plain.patternFollowsDab = Between(0, 2) == 0;
      plain.layerId = Between(1, 4);
      // Makes an empty layer at first use and keeps the paint of one that already has the right
      // size.
      plain.layers[plain.layerId].resize(size.x * size.y);
      kit.IsEraseMode = plain.erases = Between(0, 3) == 0;
      kit.SetCurrentCanvasLayer(plain.layerId);
      kit.CurrentBrush.emplace(Texture::Create(plain.brush), plain.size, plain.mix);
      kit.CurrentPaintMask.emplace(Texture::Create(plain.mask));
      kit.CurrentPattern.emplace(Texture::Create(plain.pattern),
                                 plain.patternFollowsDab ? FillMode::BrushArea : FillMode::CanvasArea);

      // Up to 0.3 outside the picture on any side, so dabs are also cut at the edges or miss
      // altogether.
      Vec2 uv(Fraction(-0.3f, 1.3f), Fraction(-0.3f, 1.3f));
      // Moves are up to 8 pixels along each axis, turned into texture coordinates. Half the
      // squared length reaches 64, while the 128 canvas fills only below 32, so both filled and
      // unfilled moves occur.
      for (int point = 0; point < 4; ++point, uv += Vec2(Fraction(-8, 8), Fraction(-8, 8)) / Vec2(size)) {
        kit.Paint(uv);
        plain.Paint(uv);
      }
      kit.PaintEnd();
      plain.last.reset();
      if (Between(0, 9) == 0) {
        kit.ResetCurrentLayer();
        std::ranges::fill(plain.layers[plain.layerId], Color32{});
      }

      // Compared as one truth value, so a failure does not print whole layers.
      ASSERT_TRUE(kit.CurrentCanvasLayer()->LayerPixels == plain.layers[plain.layerId]) << "stroke " << stroke;
      int wrong = 0, index = 0;
      for (const Color32 pixel : material->MainTexture()->Pixels()) wrong += pixel != plain.Shown(index++);
      ASSERT_EQ(wrong, 0) << "stroke " << stroke << " on width " << size.x;
    }
    // Four painted layers must leave no trace in the origin.
    kit.Reset();
    EXPECT_TRUE(std::ranges::equal(material->MainTexture()->Pixels(), plain.origin.pixels));
  }
}

TEST_F(PaintKitTest, TheHigherLayerTakesItsShareFirstAndTheSourceStaysUntouched) {
  const auto source = Plain(16, {0, 0, 255, 255});
  Begin(source);
  kit.CurrentBrush.emplace(nullptr, 4);
  // The higher layer is painted first, so the result shows that the number decides and not the
  // order of painting. Channels of 0 and 255 pass the overlay unchanged whatever the mix colour
  // is.
  for (const auto& [layer, color] : {std::pair(3, Color32{255, 0, 0, 200}), std::pair(1, Color32{0, 255, 0, 100})}) {
    kit.SetCurrentCanvasLayer(layer);
    kit.CurrentPattern.emplace(Plain(1, color));
    kit.Paint(0.5f, 0.5f);
  }
  // Red takes 200 of the 255 shares, green gets the 55 that are left of its 100, and the blue
  // origin gets none.
  EXPECT_EQ(At(6, 9), (Color32{200, 55, 0, 255}));
  // The 4 pixel dab at the middle covers columns 6 to 9, so column 5 is just outside.
  EXPECT_EQ(At(5, 9), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(source->Pixels()[9 * 16 + 6], (Color32{0, 0, 255, 255}));
}

TEST_F(PaintKitTest, OnlyAShortMoveIsFilledWithDabs) {
  // A move of 10 gives 100 / 2 = 50 in steps of 65 / 8, so 7 parts: 6 dabs between and one at each
  // end make 8. A move of 23 gives 264.5, not below 1024 / 4 = 256, so only the two ends are
  // dabbed.
  for (const auto& [pixels, dabs] : {std::pair(10, 8), std::pair(23, 2)}) {
    Begin(Plain(1024, {}));
    kit.SetCurrentCanvasLayer(1);
    // A strength of 1 makes the alpha count the dabs. Column 520 lies under each of them.
    kit.CurrentBrush.emplace(Plain(1, {0, 0, 0, 1}), 65);
    kit.CurrentPattern.emplace();
    kit.Paint(0.5f, 0.5f);
    kit.Paint(0.5f + pixels / 1024.f, 0.5f);
    kit.PaintEnd();
    EXPECT_EQ(At(520, 512).a, dabs);
  }
}

TEST_F(PaintKitTest, AKitWithoutATextureWarnsOnceAndIgnoresEverything) {
  std::vector<std::string> warnings;
  const LogSink sink([&](LogLevel, std::string_view message) { warnings.emplace_back(message); });
  kit.Init(material, "_NoSuchSlot");
  kit.SetCurrentCanvasLayer(1);
  // Everything that painting needs is set, so the missing texture is the only reason for doing
  // nothing.
  kit.CurrentBrush.emplace(), kit.CurrentPaintMask.emplace(), kit.CurrentPattern.emplace();
  kit.Paint(0.5f, 0.5f);
  kit.ResetCurrentLayer();
  kit.Reset();
  EXPECT_FALSE(kit.CanPaint());
  EXPECT_THAT(warnings, testing::ElementsAre(testing::EndsWith("target material or property not found !")));
}

}  // namespace
}  // namespace nuvo
