/*
 * Draws small canvases described in JSON and checks pixels of a screenshot. Draw builds the
 * canvas, runs frames and stores the screenshot in `picture`, which At reads from the middle of
 * the screen. The sliced-image test takes these steps itself, since its images need their sprite
 * before the frames run.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

class CanvasDrawingTest : public EngineTest {
 protected:
  void Draw(const std::string& children) {
    Build(R"({"Canvas": {"mode": "Overlay"}, "children": [)" + children + "]}");
    RunFrames();
    picture = TakeScreenshot();
  }

  /// From the middle of the screen.
  Color32 At(int x, int y) const { return picture.At(picture.width / 2 + x, picture.height / 2 + y); }

  PixelBuffer picture;
};

TEST_F(CanvasDrawingTest, OrderGroupsClipsAndFills) {
  Draw(R"({"Image": {"color": "#ff0000"}},
          {"CanvasGroup": {"alpha": 0.5}, "rect": {"size": [40, 40]}, "RectClip": {}, "children": [
            {"rotation": [0, 180, 0], "rect": {}, "Image": {"color": "#0000ff"}}]},
          {"rect": {"position": [200, 0]}, "Image": {"fill": "Radial", "fillAmount": 0.3}},
          {"rect": {"position": [400, 0]}, "Image": {"fill": "Horizontal", "fillAmount": 0.3, "fillReversed": true}})");
  // The group at half alpha lies over the red image, so both channels come to about half. The blue
  // image is turned by 180 degrees and must still show. The point at 30 is past the clip's edge at
  // 20.
  EXPECT_NEAR(At(0, 0).r, 128, 2);
  EXPECT_NEAR(At(0, 0).b, 128, 2);
  EXPECT_EQ(At(30, 0), (Color32{255, 0, 0, 255}));
  // The radial fill runs clockwise from the top: 0.3 of a turn is 108 degrees, ending 18 below the
  // right. At 40 right of its centre that edge lies 13 down, so -8 is lit and -20 dark. The
  // reversed horizontal one fills from the right.
  for (const IVec2 lit : {IVec2(245, 45), {240, -8}, {425, 0}}) EXPECT_EQ(At(lit.x, lit.y).g, 255);
  for (const IVec2 dark : {IVec2(190, 30), {240, -20}, {415, 0}}) EXPECT_EQ(At(dark.x, dark.y).g, 0);
}

TEST_F(CanvasDrawingTest, ASlicedImageKeepsItsBordersAndANativeOneTakesItsSpritesSize) {
  // Eight by eight pixels: a red rim two wide round green.
  const auto texture = Texture::Create(8, 8);
  for (int i = 0; i < 64; ++i) {
    const bool rim = i % 8 < 2 || i % 8 > 5 || i / 8 < 2 || i / 8 > 5;
    texture->EditPixels()[i] = rim ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 255};
  }
  texture->MarkChanged();
  const auto sprite = Sprite::Create(texture);
  sprite->slice = Vec4(2);
  const Ref<Node> canvas = Build(R"({"Canvas": {"mode": "Overlay"}, "children": [
      {"rect": {"size": [200, 100], "position": [0, 100]}, "Image": {"sliced": true}},
      {"rect": {"size": [200, 100], "position": [0, -100]}, "Image": {}},
      {"rect": {"size": [50, 50], "position": [300, 0]}}]})");
  for (int child = 0; child < 2; ++child) canvas->Child(child)->Get<Image>()->sprite = sprite;
  const Ref<Image> native = canvas->Child(2)->Add<Image>();
  native->sprite = sprite;
  native->SetNativeSize();
  RunFrames();
  picture = TakeScreenshot();
  // Picture rows run upwards, as on the canvas.
  EXPECT_LT(At(80, 100).r, 128) << "sliced: the middle stretches";
  // The right edge is at 100, so 99 lies in the narrow rim and 80 in the middle. Stretched, two of
  // eight columns cover a quarter of 200: the rim runs from 50 to 100 and holds 80.
  EXPECT_EQ(At(99, 100).r, 255) << "sliced: the rim keeps its width";
  EXPECT_EQ(At(80, -100).r, 255) << "stretched: the rim widens";
  EXPECT_EQ(native->GetNode().GetRect().Size(), Vec2(8));
}

TEST_F(CanvasDrawingTest, ALabelShrinksIntoItsRectangleAndKeepsItsMarkupsColours) {
  Draw(R"({"rect": {"size": [200, 60]}, "Label": {"size": 90, "color": "#00ff00",
           "text": "Платье <color=#ff0000>公主の드레스</color> wonderful"}})");
  int red = 0, green = 0, outside = 0;
  for (int y = -200; y < 200; ++y) {
    for (int x = -400; x < 400; ++x) {
      red += At(x, y).r > 200;
      green += At(x, y).g > 200;
      // Half of 200 by 60 is 100 by 30, and three more are allowed. Beyond that, a pixel that is
      // not plain black counts as spilt text.
      outside += (std::abs(x) > 103 || std::abs(y) > 33) && At(x, y) != Color32{0, 0, 0, 255};
    }
  }
  EXPECT_GT(red, 100);
  EXPECT_GT(green, 100);
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace nuvo
