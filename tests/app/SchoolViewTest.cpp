// How the cafeteria looks once the camera has come to rest by the girl, in every window shape.
#include <gtest/gtest.h>

#include "characters/dressing/GamePlayerDressController.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "tests/app/DollView.h"
#include "tests/app/GameCoreTest.h"

namespace nuvo {
namespace {

class SchoolViewTest : public GameCoreTest, public testing::WithParamInterface<IVec2> {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    restore_ = Screen::Size();
    Screen::Resize(GetParam());
    DressHer();
    GoTo(GameSceneId::School);
    ASSERT_TRUE(RunUntilShown("/Canvas/SwipeHint", 60));
    RunSeconds(1);
  }
  void TearDown() override {
    Screen::Resize(restore_);
    GameCoreTest::TearDown();
  }
  IVec2 restore_{0};
};

TEST_P(SchoolViewTest, TheGirlAndTheFirstBoyFillTheViewAndTheEaselHidesNoFace) {
  Node& girl = *Get<GamePlayerDressController>().mCharacterController->mCharacterTrans;
  const Ref<Node> boy = Node::Find("BoyCharacter_0");
  ASSERT_TRUE(boy);
  // She stands nearer than he does. Below 16:9 the view grows taller, so there they fill less of it.
  const float narrow = Screen::Width() * 9 >= Screen::Height() * 16 ? 1 : 0.75f;
  for (const auto& [doll, fill] : {std::pair{&girl, 0.75f}, std::pair{boy.Get(), 0.58f}}) {
    const auto [low, high] = ViewSpanOf(*doll);
    EXPECT_GT(high - low, fill * narrow) << doll->name;
    EXPECT_GT(low, 0) << doll->name;
  }

  // The girls who chat stand behind the easel; their heads show above it.
  const Camera& camera = *Camera::Main();
  const Ref<Node> easel = Node::Find("DrawingBoard");
  ASSERT_TRUE(easel);
  const float easelTop = camera.WorldToViewportPoint(easel->Position() + Vec3(0, 1.05f, 0)).y;
  for (const char* name : {"BgGirl0", "BgGirl1"}) {
    const Ref<Node> other = Node::Find(name);
    ASSERT_TRUE(other) << name;
    // Her head is the top sixth of her.
    const auto [low, high] = ViewSpanOf(*other);
    EXPECT_GT(high - (high - low) / 6, easelTop) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(FourThreeSixteenNineAndTwentyOneNine, SchoolViewTest,
                         testing::Values(IVec2(1024, 768), IVec2(1366, 768), IVec2(2560, 1080)));

}  // namespace
}  // namespace nuvo
