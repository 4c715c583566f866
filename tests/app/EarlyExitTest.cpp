#include <fmt/format.h>

#include <tuple>

#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "game/flow/GameMainController.h"
#include "game/flow/SceneSignals.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "tests/app/BootTest.h"

namespace nuvo {
namespace {

/// The real scenes, each left at every one of its first frames: while it still loads, dresses its dolls and plays its
/// entrance. A request that comes while a change is on its way is dropped, so a leave is asked again until it is heard.
/// Each scene's frames are split in two halves, tests of their own, since one place takes minutes under the sanitizers.
class EarlyExitTest : public BootTest, public testing::WithParamInterface<std::tuple<GameSceneId, int>> {
 protected:
  void SetUp() override {
    Service<Preferences>().SetInt("GameAgeGateAgeKey", 6);
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "CoverPage"; }));
    Game().Get<GameRecordStateModel>().flowStatus = FlowStatus::None;
  }

  /// Asks for the scene until it is the current one, and gives the number of frames that took.
  int Reach(GameSceneId scene) {
    const std::string name = GameData::GetSceneName(scene);
    int frames = 0;
    for (; Scenes::Current() != name && frames < 3600; ++frames) {
      if (Game().Get<GameMainController>().SceneTranstionFinished) Game().Get<GameLoadLevelSignal>().Dispatch(scene);
      RunFrames(1);
    }
    return frames;
  }
};

constexpr int kFramesAHalf = 60;

TEST_P(EarlyExitTest, TheSceneCanBeLeftAtEachOfItsFirst120Frames) {
  const auto [scene, half] = GetParam();
  const GameSceneId elsewhere = scene == GameSceneId::Map ? GameSceneId::CoverPage : GameSceneId::Map;
  for (int frames = half * kFramesAHalf; frames < (half + 1) * kFramesAHalf; ++frames) {
    ASSERT_LT(Reach(scene), 3600) << "no way in after leaving at frame " << frames - 1;
    RunFrames(frames);
    ASSERT_LT(Reach(elsewhere), 3600) << "no way out at frame " << frames;
  }
  ASSERT_TRUE(RunUntil([] { return Game().Get<GameMainController>().SceneTranstionFinished; }));
  EXPECT_LT(Reach(scene), 3600);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, EarlyExitTest,
    testing::Combine(testing::Values(GameSceneId::CoverPage, GameSceneId::Map, GameSceneId::Dress,
                                     GameSceneId::BoyDress, GameSceneId::MakeUp, GameSceneId::Spa,
                                     GameSceneId::HairSalon, GameSceneId::Nail, GameSceneId::Clinic,
                                     GameSceneId::School, GameSceneId::Restaurant, GameSceneId::Show,
                                     GameSceneId::PhotoStudio, GameSceneId::CoverShoot, GameSceneId::Gym),
                     testing::Values(0, 1)),
    [](const auto& param) {
      return fmt::format("{}_{}", EnumName(std::get<0>(param.param)), std::get<1>(param.param) ? "Later" : "First");
    });

}  // namespace
}  // namespace nuvo
