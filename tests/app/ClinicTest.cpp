/*
 * Plays through the clinic without dragging any tool: Finish() sends the signal that a tool's
 * completed work sends, and the tests watch what follows in the girl's animator, her voice, the
 * payments and the scene's nodes. SetUp() dresses her and enters the clinic, then waits for the
 * gown, so that a test starts with the scene in place. Other tests measure the layout of spots and
 * tray, the finish panel, and the state left behind on the way out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/dressing/GamePlayerDressController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/input/Colliders.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Canvas.h"
#include "game/registry/GameData.h"
#include "game/rewards/RewardSignals.h"
#include "minigames/beauty/clinic/ClinicSignals.h"
#include "minigames/beauty/clinic/ClinicSpots.h"
#include "minigames/beauty/clinic/GameClinicItemView.h"
#include "minigames/beauty/clinic/GameClinicMeachinView.h"
#include "presentation/sound/SoundManager.h"
#include "tests/app/GameCoreTest.h"

namespace nuvo {
namespace {

using enum GameClinicItemId;

class ClinicTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    DressHer();
    GoTo(GameSceneId::Clinic);
    ASSERT_TRUE(RunUntilShown("Stooge_0/towel_hospitalgown_item"));
    RunSeconds(1);
  }

  static Animator& Girl() { return *Node::Find("Stooge_0")->Get<Animator>(); }
  static AudioSource& Voice() { return *Node::Find("SceneManager")->Get<AudioSource>(); }
  /// As a tool does when its work is done.
  static void Finish(GameClinicItemId tool) { Get<ClinicPlayAniSignal>().Dispatch(tool); }
  // False means that the state was not reached within the limit, so callers assert on the result.
  bool RunUntilIn(const std::string& state) {
    return RunUntil([&] { return Girl().CurrentState() == state; }, 10);
  }
};

TEST_F(ClinicTest, ANewReactionClearsTheSmileOfTheOneItCutShort) {
  Finish(Spray);
  ASSERT_TRUE(RunUntilIn("Smile"));
  // The spray lets the tools go as its smile begins, so the next tool may start at once.
  Finish(Injector);
  // No frame has run since the dispatch, so the flags must be cleared by the signal's own handling
  // and not by a later update.
  EXPECT_FALSE(Girl().GetBool("IsSmile"));
  EXPECT_FALSE(Girl().GetBool("IsWin"));
  ASSERT_TRUE(RunUntilIn("Injection"));
  // A flag left over from the smile would show itself only now, by pulling her out of the new
  // reaction.
  RunSeconds(1);
  EXPECT_EQ(Girl().CurrentState(), "Injection");
}

TEST_F(ClinicTest, AVoiceStartsOnlyWhileTheMainLayerIsHeard) {
  SoundManager& sound = Get<SoundManager>();
  // Muted comes first, so the layer is open again when the test ends.
  for (const bool muted : {true, false}) {
    muted ? sound.MuteSoundLayer(SoundLayer::Main) : sound.UnMuteSoundLayer(SoundLayer::Main);
    // The jab has a voice. Even a voice stopped a frame after it starts would be heard as a click.
    bool heard = false;
    Finish(Injector);
    for (int frame = 0; frame < 120; ++frame) {
      RunFrames(1);
      heard |= Voice().IsPlaying();
    }
    EXPECT_EQ(heard, !muted) << (muted ? "muted" : "heard");
    // The jab's reaction has to be over before the next round, or its voice could be counted
    // there.
    ASSERT_TRUE(RunUntilIn("Stand_Idle"));
    RunSeconds(3);
  }
}

TEST_F(ClinicTest, SevenToolsLeaveTheBarShortOfTheGiftAndTheEighthOpensIt) {
  std::vector<int> paid;
  // Packs a payment into one number to compare them as a list: 5 coins with value 13 give 513.
  Get<GenerateStarSingal>().Listen(nullptr, [&](int coins, int value) { paid.push_back(coins * 100 + value); });
  for (const GameClinicItemId tool : {Injector, Termomete, Stethoscope, Pill, Spray, Corron, IceBag, Perspective}) {
    Finish(tool);
    // The tool's id doubles as the expected number of payments, so the list above must follow the
    // ids from 1 upwards: one payment after Injector, eight after Perspective.
    ASSERT_TRUE(RunUntil([&] { return int(paid.size()) == int(tool); }, 15)) << EnumName(tool);
    RunSeconds(2.5);
  }
  EXPECT_EQ(paid, std::vector<int>(8, 513));
  ASSERT_TRUE(RunUntilIn("Win"));
}

// A tool's tip takes the first spot it meets, so a spot that lay over another's would keep that tool from its work.
TEST_F(ClinicTest, NoTwoSpotsOverlap) {
  std::vector<Ref<Node>> spots;
  // Hidden spots are included and switched on, so that they are all measured in place together.
  for (const auto& spot : Node::Find("Spots")->GetAllInChildren<GameClinicSickItemView>(Inactive::Include)) {
    spot->GetNode().SetActive(true);
    spots.push_back(&spot->GetNode());
  }
  RunFrames(2);
  // Guards the loops below, which would pass without a word if spots were missing.
  ASSERT_EQ(spots.size(), 14u);
  for (size_t i = 0; i < spots.size(); ++i) {
    for (size_t j = i + 1; j < spots.size(); ++j) {
      // The X-ray shows one fracture at a time.
      if (spots[i]->name.starts_with("Bone_") && spots[j]->name.starts_with("Bone_")) continue;
      // One spot's width serves for both axes, as for squares of equal size: half of one and half
      // of the other make one width. With spots 0.4 wide, centres 0.4 apart on x or y just touch
      // and pass; 0.3 apart on both fails.
      const float reach = spots[i]->Get<BoxCollider>()->size.x * spots[i]->WorldScale().x;
      const Vec3 apart = glm::abs(spots[i]->Position() - spots[j]->Position());
      EXPECT_TRUE(apart.x >= reach || apart.y >= reach) << spots[i]->name << " and " << spots[j]->name;
    }
  }
}

TEST_F(ClinicTest, EveryToolRestsOverTheTrayAtEveryWidth) {
  const IVec2 restore = Screen::Size();
  const Ref<Node> canvas = &Canvas::Of(*Node::Find("Tray"))->GetNode();
  // Positions are taken into the canvas's own space, where they can be compared with the tray's
  // rectangle whatever the canvas's scale.
  const auto onCanvas = [&](const Node& node) { return canvas->ToLocal(node.Position()); };
  std::vector<Ref<Node>> pictures;
  for (const auto& tool : canvas->GetAllInChildren<GameClinicItemView>()) pictures.push_back(tool->TargetObj);
  for (const auto& tool : canvas->GetAllInChildren<GameClinicSparyView>()) pictures.push_back(tool->TargetObj);
  for (const auto& tool : canvas->GetAllInChildren<GameClinicMeachinView>()) pictures.push_back(tool->TargetObj);
  ASSERT_EQ(pictures.size(), 8u);
  for (const Vec2 size : {Vec2(1024, 768), Vec2(1366, 768), Vec2(2560, 1080)}) {
    Screen::Resize(size);
    // Gives the layout time to follow the new size before anything is measured.
    RunFrames(2);
    const Node& tray = *Node::Find("Tray");
    // Half the tray's width, since distances are taken from its centre: on a tray 800 wide a
    // picture may rest up to 400 to either side.
    const float reach = tray.RectOrNull()->Size().x / 2;
    // Where a picture rests is where it flies home to.
    for (const Ref<Node>& picture : pictures)
      EXPECT_LT(std::abs(onCanvas(*picture).x - onCanvas(tray).x), reach) << picture->name << " at " << size.x;
  }
  Screen::Resize(restore);
}

TEST_F(ClinicTest, TheFinishPanelPopsUpToStayAndOnlyItsWayHomePulses) {
  Get<GiftGoldMoveFinishSignal>().Dispatch();
  RunSeconds(1.5);
  const Ref<Node> panel = Node::Find("FinishPanel"), home = Node::Find("CloseFinish");
  ASSERT_TRUE(panel->IsActive() && home->IsActive());
  std::vector<float> panelScales, homeScales;
  // Eight samples cover two seconds. A single one could not tell a pulse from a button at rest,
  // nor a settled panel from one passing through its full size.
  for (int sample = 0; sample < 8; ++sample) {
    RunSeconds(0.25);
    panelScales.push_back(panel->LocalScale().x);
    homeScales.push_back(home->LocalScale().x);
  }
  EXPECT_EQ(panelScales, std::vector<float>(8, 1.f));
  EXPECT_GT(std::ranges::max(homeScales) - std::ranges::min(homeScales), 0.05f);
}

TEST_F(ClinicTest, LeavingTakesHerAwayAndShowsTheMainGirlAsSheWas) {
  const Ref<Node> mainGirl = Get<GamePlayerDressController>().mCharacterTrans;
  EXPECT_FALSE(mainGirl->IsActiveSelf());
  // Marks a tool as used, so that there is something for the way out to clear.
  Get<GameData>().SetClinicItemState(Injector, true);
  GoTo(GameSceneId::Map);
  RunSeconds(1);
  EXPECT_FALSE(Get<GameData>().GetClinicItemState(Injector));
  EXPECT_FALSE(Node::Find("Stooge_0"));
  EXPECT_TRUE(mainGirl->IsActiveSelf());
  EXPECT_EQ(Get<GamePlayerDressController>().CurrentCharacter(), Get<GamePlayerDressController>().MainCharacter());
}

}  // namespace
}  // namespace nuvo
