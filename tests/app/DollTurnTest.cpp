// A finger that drags across a doll turns her, in every place that lets it.

#include <gmock/gmock.h>

#include "characters/dressing/GameBoyPlayerDressController.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "engine/core/Screen.h"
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

}  // namespace
}  // namespace nuvo
