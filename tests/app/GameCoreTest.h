#pragma once

#include <gmock/gmock.h>

#include "characters/dressing/GamePlayerDressController.h"
#include "game/flow/GameMainController.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "tests/app/BootTest.h"
#include "tests/support/WithMouse.h"

namespace nuvo {

/// The whole game, idle on a cover page with nothing on it. The map is as bare, and the spa only pays coins unless
/// the real one is asked for.
class GameCoreTest : public WithMouse<BootTest> {
 protected:
  enum class SpaScene { Bare, Real };
  explicit GameCoreTest(SpaScene spa = SpaScene::Bare) : spa_(spa) {}

  void SetUp() override {
    Override("Scenes/CoverPage.jsonc", R"({"template": "Framework/SceneBase"})");
    Override("Scenes/Map.jsonc", R"({"template": "Framework/SceneBase"})");
    if (spa_ == SpaScene::Bare)
      Override("Scenes/Spa.jsonc", R"({"template": "Framework/SceneBase", "overrides": {"Canvas": {"children": [
      {"template": "UIPrefabs/Common/CoinScene", "overrides": {"Bar": {"GameAddValueView": {"sceneId": "Spa"}}}}]}}})");
    ASSERT_TRUE(Boot());
    RunSeconds(8);
  }

  /// Dresses the girl, as the game does before she reaches any place.
  void DressHer() {
    Get<GamePlayerDressController>().CreateMainCharacter(true);
    RunSeconds(1);
  }

  template <class T>
  static T& Get() {
    return Game().Get<T>();
  }

  void GoTo(GameSceneId scene) {
    Get<GameLoadLevelSignal>().Dispatch(scene);
    ASSERT_TRUE(RunUntil([] { return Get<GameMainController>().SceneTranstionFinished; }));
  }

  bool RunUntilShown(std::string_view path, double seconds = 20) {
    return RunUntil([&] { return Node::Find(path) != nullptr; }, seconds);
  }

 private:
  SpaScene spa_;
};

}  // namespace nuvo
