#include <gmock/gmock.h>

#include "characters/dressing/GamePlayerDressController.h"
#include "characters/panel/PanelSignals.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Pointers.h"
#include "game/flow/GameMainController.h"
#include "game/flow/SceneSignals.h"
#include "game/registry/GameData.h"
#include "minigames/beauty/paint/GameMakeupController.h"
#include "minigames/beauty/spa/SpaSignals.h"
#include "tests/app/BootTest.h"
#include "tests/support/WithMouse.h"

namespace nuvo {
namespace {

using enum AssetCategoryType;

/// The whole game with the real spa, reached from a bare map.
class SpaTest : public WithMouse<BootTest> {
 protected:
  void SetUp() override {
    Override("Scenes/CoverPage.jsonc", R"({"template": "Framework/SceneBase"})");
    Override("Scenes/Map.jsonc", R"({"template": "Framework/SceneBase"})");
    ASSERT_TRUE(Boot());
    RunSeconds(8);
  }

  template <class T>
  static T& Get() {
    return Game().Get<T>();
  }
  void GoTo(GameSceneId scene) {
    Get<GameLoadLevelSignal>().Dispatch(scene);
    ASSERT_TRUE(RunUntil([] { return Get<GameMainController>().SceneTranstionFinished; }));
    RunSeconds(1);
  }
  void Open(const std::string& category) {
    Get<UICategoryButtonSelectByNameSignal>().Dispatch(category);
    RunSeconds(1);
  }
};

TEST_F(SpaTest, AVisitStartsWithNothingOnHerFaceAndOneFingerAtATime) {
  Get<GameData>().spaDropItemInUse = true;
  GoTo(GameSceneId::Spa);
  EXPECT_FALSE(Get<GameData>().spaDropItemInUse) << "a slice left on her face in the last visit";
  EXPECT_FALSE(Pointers::MultiTouch());
  GoTo(GameSceneId::Map);
  EXPECT_TRUE(Pointers::MultiTouch());
}

TEST_F(SpaTest, LeavingBeforeTheGirlIsReadyStopsHerSetUp) {
  int setUps = 0;
  Get<GameSpaSetupSignal>().Listen(nullptr, [&](const Ref<Node>&) { ++setUps; });
  Get<GameLoadLevelSignal>().Dispatch(GameSceneId::Spa);
  ASSERT_TRUE(RunUntil([] { return Node::Find("Stooge_0") != nullptr; }));
  Get<GameMainController>().SceneEndSignl.Dispatch(GameSceneId::Map);
  RunSeconds(3);
  EXPECT_EQ(setUps, 0);
  EXPECT_FALSE(Node::Find("Stooge_0"));
}

TEST_F(SpaTest, ARemadePimpleToolHintsOnlyThePimplesThatAreLeft) {
  GoTo(GameSceneId::Spa);
  Open("Spa_Pimple");
  // As if the needle had taken the first pimple off, before the plate changed and came back with a new needle.
  auto& left = Get<GameData>().listPimeplePos;
  left.erase(left.begin());
  Open("Spa_Nosestrip");
  Open("Spa_Pimple");

  Press(MiddleOf("Needle"));
  Move({0, 40}, 5);
  const Ref<Node> hint = Node::Find("Tip_Pimples");
  ASSERT_TRUE(hint);
  std::vector<bool> shown;
  for (const Ref<Node>& pimple : hint->Children()) shown.push_back(pimple->IsActiveSelf());
  EXPECT_THAT(shown, testing::ElementsAre(false, true, true, true, true, true, true));
  Release();
}

TEST_F(SpaTest, AGirlWithoutAFaceToDecorateIsLeftAsSheIs) {
  GoTo(GameSceneId::Spa);
  GameMakeupController& painting = Get<GameMakeupController>();
  const auto blemishes = painting.mMainMakeupKit;
  ASSERT_TRUE(blemishes) << "the spa girl's own";
  const Ref<Node> plain = Node::Create("PlainGirl");
  Node::Create("head", plain.Get())->Add<SkinnedMeshRenderer>()->materials = {Material::Create("Toon")};
  Get<GameSpaSetupSignal>().Dispatch(plain);
  EXPECT_EQ(painting.mMainMakeupKit, blemishes);
}

}  // namespace
}  // namespace nuvo
