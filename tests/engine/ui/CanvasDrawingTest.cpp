#include "engine/render/Graphics.h"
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
  EXPECT_NEAR(At(0, 0).r, 128, 2);
  EXPECT_NEAR(At(0, 0).b, 128, 2);
  EXPECT_EQ(At(30, 0), (Color32{255, 0, 0, 255}));
  for (const IVec2 lit : {IVec2(245, 45), {240, -8}, {425, 0}}) EXPECT_EQ(At(lit.x, lit.y).g, 255);
  for (const IVec2 dark : {IVec2(190, 30), {240, -20}, {415, 0}}) EXPECT_EQ(At(dark.x, dark.y).g, 0);
}

TEST_F(CanvasDrawingTest, ALabelShrinksIntoItsRectangleAndKeepsItsMarkupsColours) {
  Draw(R"({"rect": {"size": [200, 60]}, "Label": {"size": 90, "color": "#00ff00",
           "text": "Платье <color=#ff0000>公主の드레스</color> wonderful"}})");
  int red = 0, green = 0, outside = 0;
  for (int y = -200; y < 200; ++y) {
    for (int x = -400; x < 400; ++x) {
      red += At(x, y).r > 200;
      green += At(x, y).g > 200;
      outside += (std::abs(x) > 103 || std::abs(y) > 33) && At(x, y) != Color32{0, 0, 0, 255};
    }
  }
  EXPECT_GT(red, 100);
  EXPECT_GT(green, 100);
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace nuvo
