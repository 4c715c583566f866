// The photo studio in the running game: what it leaves of the girl when the player goes.
#include <gmock/gmock.h>

#include "characters/dressing/GameCharacterController.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "minigames/stage/photo/PhotoSignals.h"
#include "tests/app/GameCoreTest.h"

namespace nuvo {
namespace {

class StudioTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    DressHer();
  }

  static Node& Girl() { return *Get<GamePlayerDressController>().mCharacterController->mCharacterTrans; }
  static Node& Root() { return *Get<GamePlayerDressController>().mCharacterController->mCharacterRootTrans; }
};

TEST_F(StudioTest, TheStudioPutsTheGirlBackWhereItFoundHerEvenWhenShePosedOutOfSight) {
  for (const char* last : {"girl_photos", "boy_photos"}) {
    // As the scene before may have left her.
    const Vec3 found(0.4f, 0, -0.3f), rootFound(1, 0, 2);
    Girl().SetLocalPosition(found);
    Root().SetLocalPosition(rootFound);
    GoTo(GameSceneId::PhotoStudio);
    RunSeconds(1);
    ASSERT_NE(Girl().LocalPosition(), found) << "she poses at the studio's own place";
    Get<ChangeCharacterSignal>().Dispatch(last);
    RunSeconds(0.5);
    GoTo(GameSceneId::Map);
    EXPECT_EQ(Girl().LocalPosition(), found) << last;
    EXPECT_EQ(Root().LocalPosition(), rootFound) << last;
  }
}

}  // namespace
}  // namespace nuvo
