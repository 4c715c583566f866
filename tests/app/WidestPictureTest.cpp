#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScreenSpace.h"
#include "game/flow/GameMainController.h"
#include "game/flow/SceneSignals.h"
#include "tests/app/BootTest.h"

namespace nuvo {
namespace {

/// The window keeps a picture up to 43:18 before it adds bars of its own; this is that shape at 1080 pixels high.
constexpr IVec2 kWidestPicture{2580, 1080};

class WidestPictureTest : public BootTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "CoverPage"; }));
    Screen::Resize(kWidestPicture);
    RunFrames(2);
  }

  /// Whether what the node shows covers the picture from its left edge to its right.
  static testing::AssertionResult ReachesBothSides(std::string_view path) {
    const Ref<Node> node = Node::Find(path);
    if (!node) return testing::AssertionFailure() << path << " is not there";
    const auto rect = ScreenRectOf(*node);
    if (!rect) return testing::AssertionFailure() << path << " is on no canvas";
    if (rect->Min().x > 0.5f || rect->Max().x < kWidestPicture.x - 0.5f)
      return testing::AssertionFailure() << path << " spans " << rect->Min().x << " to " << rect->Max().x;
    return testing::AssertionSuccess();
  }
};

TEST_F(WidestPictureTest, EveryBackdropAndCoverReachesBothSides) {
  EXPECT_TRUE(ReachesBothSides("Backdrop/Garden"));
  EXPECT_TRUE(ReachesBothSides("Canvas/FakeBg"));

  Game().Get<GameLoadLevelSignal>().Dispatch(GameSceneId::Dress);
  ASSERT_TRUE(RunUntil([] { return Node::Find("UI Scene Transition(Clone)/Sky") != nullptr; }));
  RunFrames(2);
  EXPECT_TRUE(ReachesBothSides("UI Scene Transition(Clone)/Sky"));
  ASSERT_TRUE(RunUntil([] { return Game().Get<GameMainController>().SceneTranstionFinished; }));
  ASSERT_EQ(Scenes::Current(), "Dressup");
  RunFrames(2);
  EXPECT_TRUE(ReachesBothSides("Canvas_SceneBg_Texture/Room"));
}

}  // namespace
}  // namespace nuvo
