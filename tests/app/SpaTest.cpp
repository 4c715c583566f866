/*
 * Drives the spa scene of the running game through signals and simulated touches, then checks what
 * a visit changes and what it leaves behind. Each test enters from the map or loads the scene
 * itself, acts, and reads the result from GameData, the node tree or the GameMakeupController.
 * That controller serves both the main girl and the spa girl, so several tests check whose paint
 * it holds before, during and after a visit.
 */
#include <gmock/gmock.h>

#include "characters/dressing/GamePlayerDressController.h"
#include "characters/panel/PanelSignals.h"
#include "engine/core/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Pointers.h"
#include "game/flow/GameMainController.h"
#include "game/flow/SceneSignals.h"
#include "game/registry/GameData.h"
#include "minigames/beauty/paint/GameMakeupController.h"
#include "minigames/beauty/spa/SpaSignals.h"
#include "tests/app/GameCoreTest.h"

namespace nuvo {
namespace {

using enum AssetCategoryType;

/// The whole game with the real spa, reached from a bare map.
class SpaTest : public GameCoreTest {
 protected:
  SpaTest() : GameCoreTest(SpaScene::Real) {}

  // Hides the base version and runs one more second, so checks that follow see the scene after its
  // first frames.
  void GoTo(GameSceneId scene) {
    GameCoreTest::GoTo(scene);
    RunSeconds(1);
  }
  void Open(const std::string& category) {
    Get<UICategoryButtonSelectByNameSignal>().Dispatch(category);
    RunSeconds(1);
  }
};

TEST_F(SpaTest, AVisitStartsWithNothingOnHerFaceAndOneFingerAtATime) {
  // Set by hand before arrival, so that finding it false afterwards proves the visit reset it.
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
  // Stops at the moment her node exists but the set-up signal has not yet fired; leaving later
  // would let the count reach one.
  ASSERT_TRUE(RunUntil([] { return Node::Find("Stooge_0") != nullptr; }));
  Get<GameMainController>().SceneEndSignl.Dispatch(GameSceneId::Map);
  RunSeconds(3);
  EXPECT_EQ(setUps, 0);
  EXPECT_FALSE(Node::Find("Stooge_0"));
}

TEST_F(SpaTest, AFingerTurnsHerEvenWhenItsWholeDragIsSeenInOneLongFrame) {
  GoTo(GameSceneId::Spa);
  RunSeconds(3);
  const Quat before = Node::Find("Stooge_0")->Rotation();
  const Vec2 middle = Vec2(Screen::Size()) / 2.f;
  Press(middle);
  // Only the move gets the longest step; the ordinary step returns before the release, so the turn
  // must come from that single frame.
  steps = FrameSteps(FrameSteps::kLongest);
  Move({float(Screen::Width()) / 4, 0});
  steps = FrameSteps(Engine::kFrameSeconds);
  Release();
  RunSeconds(0.5);
  EXPECT_GT(glm::degrees(glm::angle(Node::Find("Stooge_0")->Rotation() * glm::inverse(before))), 20);
}

TEST_F(SpaTest, ARemadePimpleToolHintsOnlyThePimplesThatAreLeft) {
  GoTo(GameSceneId::Spa);
  Open("Spa_Pimple");
  // As if the needle had taken the first pimple off, before the plate changed and came back with a new needle.
  auto& left = Get<GameData>().listPimeplePos;
  // Seven pimples are expected in the hint, so with the first erased its first child is hidden and
  // the other six show.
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

TEST_F(SpaTest, TheSpaLeavesTheMainGirlsMakeupAlone) {
  DressHer();
  const Ref<Node> head = Node::Find("MainCharacter/model_basic_001_girl_head_001");
  ASSERT_TRUE(head);
  GameMakeupController& painting = Get<GameMakeupController>();
  painting.SetMainGirlMakeupTarget(head);
  NuvoMakeupPaintKit& kit = *painting.face.kit;
  kit.SetCurrentCanvasLayer(1);
  kit.CurrentBrush.emplace(nullptr, 64);
  kit.CurrentPaintMask.emplace();
  kit.CurrentPattern.emplace(Texture::Create({1, 1, {Color32{200, 20, 60, 255}}}));
  kit.Paint(0.43f, 0.56f);
  painting.Clean();
  const auto face = head->Get<MeshRenderer>()->SharedMaterial();
  // A copy, because the texture itself is compared with it after the visit.
  const std::vector<Color32> lipstick(face->MainTexture()->Pixels().begin(), face->MainTexture()->Pixels().end());

  // Her tools go with every change of plate, and the nozzle with the scene.
  GoTo(GameSceneId::Spa);
  Open("Spa_Mask");
  GoTo(GameSceneId::Map);
  EXPECT_TRUE(std::ranges::equal(face->MainTexture()->Pixels(), lipstick));
}

TEST_F(SpaTest, TheSpaGirlsPaintAndItsLayersGoWithHerVisit) {
  GoTo(GameSceneId::Spa);
  GameMakeupController& painting = Get<GameMakeupController>();
  // Weak pointers, since a shared one held here would keep the kits alive and the final checks
  // could not pass.
  const std::weak_ptr<NuvoMakeupPaintKit> face = painting.face.kit, blemishes = painting.mMainMakeupKit;
  ASSERT_FALSE(face.expired());
  ASSERT_FALSE(blemishes.expired());
  GoTo(GameSceneId::Map);
  EXPECT_TRUE(face.expired());
  EXPECT_TRUE(blemishes.expired());
}

TEST_F(SpaTest, AGirlWithoutAFaceToDecorateIsLeftAsSheIs) {
  GoTo(GameSceneId::Spa);
  GameMakeupController& painting = Get<GameMakeupController>();
  // Holding this pointer keeps the kit's address in use, so an equal pointer later means the same
  // kit and not a new one.
  const auto blemishes = painting.mMainMakeupKit;
  ASSERT_TRUE(blemishes) << "the spa girl's own";
  const Ref<Node> plain = Node::Create("PlainGirl");
  Node::Create("head", plain.Get())->Add<SkinnedMeshRenderer>()->materials = {Material::Create("Toon")};
  Get<GameSpaSetupSignal>().Dispatch(plain);
  EXPECT_EQ(painting.mMainMakeupKit, blemishes);
}

}  // namespace
}  // namespace nuvo
