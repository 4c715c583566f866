// A finger that drags across a doll turns her, and a pinch brings her nearer, in every place that lets it.

#include <gmock/gmock.h>

#include "characters/dressing/GameBoyPlayerDressController.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "tests/app/GameCoreTest.h"

namespace nuvo {
namespace {

struct Place {
  const char* name;
  GameSceneId scene;
  bool boy;
};

class DollTurnTest : public GameCoreTest, public testing::WithParamInterface<Place> {
 protected:
  static Node& Doll() {
    const Ref<CharacterController> doll = GetParam().boy ? Get<GameBoyPlayerDressController>().MainCharacter()
                                                         : Get<GamePlayerDressController>().MainCharacter();
    return *doll->mCharacterTrans;
  }
};

TEST_P(DollTurnTest, AFingerTurnsTheDollEvenWhenItsWholeDragIsSeenInOneLongFrame) {
  DressHer();
  GoTo(GetParam().scene);
  RunSeconds(3);
  const Quat before = Doll().Rotation();
  // Pressed on her middle: the boutiques turn only a doll that the finger took hold of.
  Press(Camera::Main()->WorldToScreenPoint(Doll().Position() + Vec3(0, 1, 0)));
  steps = FrameSteps(FrameSteps::kLongest);
  Move({float(Screen::Width()) / 4, 0});
  steps = FrameSteps(Engine::kFrameSeconds);
  Release();
  RunSeconds(0.5);
  EXPECT_GT(glm::degrees(glm::angle(Doll().Rotation() * glm::inverse(before))), 20);
}

INSTANTIATE_TEST_SUITE_P(MakeupAndBoutiques, DollTurnTest,
                         testing::Values(Place{"Makeup", GameSceneId::MakeUp, false},
                                         Place{"GirlsBoutique", GameSceneId::Dress, false},
                                         Place{"BoysBoutique", GameSceneId::BoyDress, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameCoreTest, APinchZoomsAsFarAtAnyFrameStep) {
  DressHer();
  for (const GameSceneId scene : {GameSceneId::Dress, GameSceneId::PhotoStudio}) {
    std::vector<float> zooms;
    for (const double step : {Engine::kFrameSeconds, 0.05, 0.25}) {
      SCOPED_TRACE(testing::Message() << EnumName(scene) << " at " << step);
      GoTo(GameSceneId::Map);
      GoTo(scene);
      RunSeconds(3);
      const Vec3 before = Camera::Main()->GetNode().LocalPosition();
      InputFeed::MoveMouse({float(Screen::Width()) / 2, float(Screen::Height()) / 2});
      steps = FrameSteps(step);
      InputFeed::TurnWheel(1);
      // The wheel hands out its pinch a share a frame, so long frames take longer to give all of it.
      RunSeconds(6);
      steps = FrameSteps(Engine::kFrameSeconds);
      zooms.push_back(glm::distance(Camera::Main()->GetNode().LocalPosition(), before));
      EXPECT_GT(zooms.back(), 0.01f);
      EXPECT_NEAR(zooms.back(), zooms.front(), zooms.front() * 0.1f);
    }
  }
}

}  // namespace
}  // namespace nuvo
