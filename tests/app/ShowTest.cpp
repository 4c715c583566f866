#include <filesystem>

#include "characters/dressing/GamePlayerDressController.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/scene/Template.h"
#include "game/platform/GamePluginManager.h"
#include "game/registry/GameData.h"
#include "kernel/facade/IModalityManager.h"
#include "minigames/stage/show/RecordVideoData.h"
#include "minigames/stage/show/ShowRecordVideoManagerView.h"
#include "minigames/stage/show/ShowSignals.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/widgets/ButtonSignals.h"
#include "tests/app/GameCoreTest.h"

namespace nuvo {
namespace {

using testing::ElementsAre;

/// The show's stage and panels, after the player's first visit.
class ShowTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    Get<GamePlayerDressController>().CreateMainCharacter(true);
    RunSeconds(1);
    Get<GameRecordStateModel>().ShowTeachStep = 1;
    Get<GameRecordStateModel>().IsFirstPlayDance = false;
  }

  void EnterShow() {
    GoTo(GameSceneId::Show);
    ASSERT_TRUE(RunUntil([] { return Get<GameData>().curDanceStep == DanceStep::DesignStage; }));
  }

  static int ChildrenOf(std::string_view path) { return Node::Find(path)->ChildCount(); }
  static std::string VenueShown() { return Node::Find("/Environment/Venue")->Child(0)->name; }
};

TEST_F(ShowTest, TheVenueOnShowIsTheOneThatScoresWhateverAnEarlierVisitChose) {
  Get<GameData>().stageName = "dance_scene_05";
  EnterShow();
  EXPECT_EQ(Get<GameData>().stageName, "dance_scene_01");
  Get<GameCommonNameButtonSignal>().Dispatch("SwitchToDesignDance");
  EXPECT_EQ(Get<GameData>().StageScore, 50);
}

TEST_F(ShowTest, AVenueThatCannotBeLoadedLeavesTheOldOneStanding) {
  EnterShow();
  Get<GameData>().curDanceItemSelectSignal.Dispatch(DanceStep::DesignStage, "dance_scene_09");
  RunFrames(2);
  EXPECT_EQ(TakeErrors("Dance/dance_scene_09"), 1);
  EXPECT_EQ(VenueShown(), "dance_scene_01");
  Get<GameData>().curDanceItemSelectSignal.Dispatch(DanceStep::DesignStage, "dance_scene_04");
  RunFrames(2);
  EXPECT_EQ(VenueShown(), "dance_scene_04");
  EXPECT_EQ(Get<GameData>().stageName, "dance_scene_04");
}

TEST_F(ShowTest, OfCategoryTapsCloseTogetherOnlyTheLastMakesAStrip) {
  EnterShow();
  const int before = ChildrenOf("/Canvas/RightEdge/StagePanel");
  auto& choose = Get<GameData>().curDanceCategorySelectSignal;
  choose.Dispatch(DanceStep::DesignStage, "UIPrefabs/Show/Show_Items_Venues");
  RunSeconds(1);
  choose.Dispatch(DanceStep::DesignStage, "UIPrefabs/Show/Show_Items_Music");
  RunSeconds(0.1);
  choose.Dispatch(DanceStep::DesignStage, "UIPrefabs/Show/Show_Items_Venues");
  RunSeconds(1);
  EXPECT_EQ(ChildrenOf("/Canvas/RightEdge/StagePanel"), before + 1);
  EXPECT_TRUE(Node::Find("dance_scene_02"));
  EXPECT_FALSE(Node::Find("dance_light_music_02"));
}

TEST_F(ShowTest, MovesOutsideTheEightClipsAreIgnoredBySlotsAndPreview) {
  EnterShow();
  Get<GameCommonNameButtonSignal>().Dispatch("SwitchToDesignDance");
  RunSeconds(1);
  auto& data = Get<GameData>();
  data.initDanceListItemSignal.Dispatch(0, nullptr, 12, false);
  data.curDanceShowAnimSignal.Dispatch(9);
  RunSeconds(1);
  EXPECT_EQ(data.designDanceDataArray[0], -1);
  data.initDanceListItemSignal.Dispatch(0, nullptr, 7, true);
  EXPECT_EQ(data.designDanceDataArray[0], 7);
}

TEST_F(ShowTest, DropDistancesFollowTheWindowAtEachPress) {
  EnterShow();
  Get<GameCommonNameButtonSignal>().Dispatch("SwitchToDesignDance");
  RunSeconds(1);
  const IVec2 size = Screen::Size();
  Tap("Move3");
  EXPECT_FLOAT_EQ(Get<GameData>().ScreenUIFactor, 1);
  Screen::Resize(size * 2);
  RunFrames(2);
  Tap("Move4");
  EXPECT_FLOAT_EQ(Get<GameData>().ScreenUIFactor, 2);
  Screen::Resize(size);
}

TEST_F(ShowTest, LeavingDuringAMovePreviewStopsIt) {
  EnterShow();
  Get<GameCommonNameButtonSignal>().Dispatch("SwitchToDesignDance");
  RunSeconds(1);
  Get<GameData>().curDanceShowAnimSignal.Dispatch(2);
  RunSeconds(0.5);
  GoTo(GameSceneId::Map);
  RunSeconds(3);
  EXPECT_FALSE(Node::Find("BoyCharacter"));
}

TEST_F(ShowTest, AfterTheShowTheLightsAreOffAndAnUnwritablePictureLosesNothingButItself) {
  EnterShow();
  auto& data = Get<GameData>();
  Get<GameCommonNameButtonSignal>().Dispatch("SwitchToDesignDance");
  RunSeconds(1);
  for (int slot = 0; slot < 2; ++slot) data.initDanceListItemSignal.Dispatch(slot, nullptr, slot, false);
  // Where the picture would go, something that is no file stands.
  std::filesystem::create_directories(GamePluginManager::GetTexturePersistentDataPath("ShowRecordTexture_1_0"));
  Get<GameCommonNameButtonSignal>().Dispatch("SwitchToPlayDance");
  ASSERT_TRUE(RunUntil([&] { return data.canPlayDanceEffect; }, 20));
  data.curDanceItemSelectSignal.Dispatch(DanceStep::PlayDance, "Light_Effect_Pink");
  RunFrames(2);
  ASSERT_EQ(Node::Find("Light_Effect_Pink")->LocalScale(), Vec3(1));

  ASSERT_TRUE(RunUntil([&] { return data.curDanceStep == DanceStep::Finished; }, 120));
  EXPECT_EQ(Node::Find("Light_Effect_Pink")->LocalScale(), Vec3(0));
  EXPECT_EQ(std::ranges::count(data.listDesignStageData, "Light_Effect_Pink"), 0);
  EXPECT_GE(TakeErrors("picture of the show"), 1);
  TakeErrors();
  ASSERT_EQ(Get<GameRecordStateModel>().ShowRecordList->size(), 1u);
  const RecordVideoData saved =
      RecordVideoData::FromElement(*RecordVideoData::ParseElement(Get<GameRecordStateModel>().ShowRecordList->front()));
  EXPECT_EQ(saved.preViewTexturePath, "");
  EXPECT_EQ(saved.animOrderIndex, "0;1;");
  EXPECT_NE(saved.danceEffectData.find("Light_Effect_Pink;"), std::string::npos);
}

TEST_F(ShowTest, TodaysPerformanceIsWatchedAgainWithItsOwnPartnerBeforeItIsSaved) {
  EnterShow();
  auto& data = Get<GameData>();
  Get<GameCommonNameButtonSignal>().Dispatch("SwitchToDesignDance");
  RunSeconds(1);
  for (int slot = 0; slot < 2; ++slot) data.initDanceListItemSignal.Dispatch(slot, nullptr, slot, false);
  Get<GameCommonNameButtonSignal>().Dispatch("SwitchToPlayDance");
  ASSERT_TRUE(RunUntil([&] { return data.canPlayDanceEffect; }, 20));
  // No replay runs, so the back key is the scene's.
  EXPECT_FALSE(Node::Find("ShowReplay")->Get<ShowRecordVideoManagerView>()->HandleBackButtonPress());

  Get<GameCommonNameButtonSignal>().Dispatch("DanceStartPlayVideo");
  RunSeconds(3);
  EXPECT_TRUE(data.isPlayingRecord);
  EXPECT_TRUE(Node::Find("ReplayBoyCharacter"));
  Get<GameCommonNameButtonSignal>().Dispatch("VideoBack");
  ASSERT_TRUE(RunUntil([&] { return !data.isPlayingRecord; }, 5));
  EXPECT_TRUE(Node::Find("BoyCharacter_Parent/BoyCharacter"));
  EXPECT_FALSE(Node::Find("ReplayBoyCharacter"));
  EXPECT_TRUE(Node::Find("/Environment"));
}

/// The map's list of saved performances, with records made by hand.
class ShowReplayTest : public ShowTest {
 protected:
  void Save(std::string name, std::string clothes, std::string effects) {
    RecordVideoData record;
    record.showName = std::move(name);
    record.allCloths = std::move(clothes);
    record.danceEffectData = std::move(effects);
    record.sceneModels = "dance_scene_02;../../Scenes/Map;dance_curtain;";
    record.boyType = "Pirate";
    Get<GameRecordStateModel>().AddShowRecordData(record.ToText());
  }
  void OpenList() {
    GoTo(GameSceneId::Map);
    Get<IModalityManager>().Add(MakeModal("UIPrefabs/Map/VideoBackground", IModalMaskType::NonMasked), true, false);
    ASSERT_TRUE(RunUntilShown("VideoExit"));
  }
  void Play(const std::string& name) { Get<GameData>().playRecordVideoSignal.Dispatch(name, false); }
  static bool IsClear() {
    const GameData& data = Get<GameData>();
    return !data.isPlayingRecord && !data.canPlayDanceEffect && Time::Scale() == 1 &&
           Get<GamePlayerDressController>().mCharacterRootTrans->IsActiveSelf();
  }
  static constexpr const char* kClothes = "model_basic_001_girl_body_001;model_basic_001_girl_head_001;";
};

TEST_F(ShowReplayTest, EffectsOfTheFirstTickFireAndDoNotHoldBackTheRest) {
  Save("1_0", kClothes, "0,Sound_Bells;0,Particle_Hearts;3,Particle_Stars;");
  OpenList();
  std::vector<std::string> fired;
  Get<GameData>().curDanceItemSelectSignal.Listen(nullptr,
                                                  [&](DanceStep, const std::string& name) { fired.push_back(name); });
  Play("1_0");
  RunSeconds(6);
  EXPECT_THAT(fired, ElementsAre("Sound_Bells", "Particle_Hearts", "Particle_Stars"));
  // Its partner, of a type that no boy has, is the Jock, under a name of the replay's own.
  EXPECT_TRUE(Node::Find("ReplayBoyCharacter"));
  Get<GameCommonNameButtonSignal>().Dispatch("VideoBack");
  ASSERT_TRUE(RunUntil(IsClear, 5));
}

TEST_F(ShowReplayTest, ARecordWithoutAGirlGivesTheListBackAtOnce) {
  Save("1_0", "", "");
  OpenList();
  Play("1_0");
  EXPECT_TRUE(RunUntil(IsClear, 2));
  EXPECT_EQ(Node::Find("Content")->LocalScale(), Vec3(1));
}

TEST_F(ShowReplayTest, AnEarlyBackWhilePausedUndoesEverything) {
  Save("1_0", kClothes, "");
  OpenList();
  Play("1_0");
  RunSeconds(4);
  Get<GameCommonNameButtonSignal>().Dispatch("VideoPause");
  EXPECT_EQ(Time::Scale(), 0);
  Get<GameCommonNameButtonSignal>().Dispatch("VideoBack");
  EXPECT_TRUE(RunUntil(IsClear, 2));
}

TEST_F(ShowReplayTest, ClosingTheListMidReplayUndoesEverything) {
  Save("1_0", kClothes, "");
  OpenList();
  Play("1_0");
  RunSeconds(4);
  ASSERT_TRUE(Get<GameData>().isPlayingRecord);
  Node::Find("VideoExit")->GetInParents<ShowRecordVideoManagerView>()->GetNode().Destroy();
  EXPECT_TRUE(RunUntil(IsClear, 2));
}

TEST_F(ShowReplayTest, StoredTextThatIsNoRecordIsSkippedAndKept) {
  Get<GameRecordStateModel>().AddShowRecordData("not a record");
  Save("1_0", kClothes, "");
  OpenList();
  EXPECT_EQ(ChildrenOf("Content/Panel/List/Grid"), 3);
  Play("1_0");
  RunSeconds(1);
  EXPECT_EQ(Get<GameRecordStateModel>().ShowRecordList->front(), "not a record");
  EXPECT_NE(Get<GameRecordStateModel>().ShowRecordList->back().find("\"isNew\":false"), std::string::npos);
}

TEST_F(ShowReplayTest, AReplayDancesTheMovesAndFiresTheEffectsOfItsPerformance) {
  EnterShow();
  auto& data = Get<GameData>();
  Get<GameCommonNameButtonSignal>().Dispatch("SwitchToDesignDance");
  RunSeconds(1);
  for (int slot = 0; slot < 5; ++slot) data.initDanceListItemSignal.Dispatch(slot, nullptr, (slot * 3) % 8, slot == 2);
  Get<GameCommonNameButtonSignal>().Dispatch("SwitchToPlayDance");

  // What the dancing girl plays, clip after clip, and which effects fire at which tick of the clock.
  const auto watch = [](std::string girl, std::vector<std::string>& clips) {
    const Ref<Node> doll = Node::Find(girl);
    const Ref<ClipPlayer> player = doll ? doll->Get<ClipPlayer>() : nullptr;
    if (player && player->IsPlaying() && (clips.empty() || clips.back() != player->CurrentClip()))
      clips.push_back(player->CurrentClip());
  };
  std::vector<std::string> live, replayed;
  std::vector<std::pair<int, std::string>> liveEffects, replayedEffects;
  int liveTicks = 0;
  ASSERT_TRUE(RunUntil([&] { return data.canPlayDanceEffect; }, 20));
  for (const auto& [seconds, name] :
       {std::pair{4.0, "Sound_Bells"}, {9.5, "Particle_Hearts"}, {15.0, "Light_Effect_Gold"}}) {
    while (liveTicks < int(seconds * 60)) {
      watch("MainCharacter_Parent/MainCharacter", live);
      RunFrames();
      ++liveTicks;
    }
    liveEffects.emplace_back(data.curTimeIndex, name);
    data.curDanceItemSelectSignal.Dispatch(DanceStep::PlayDance, name);
  }
  ASSERT_TRUE(RunUntil(
      [&] {
        watch("MainCharacter_Parent/MainCharacter", live);
        return data.curDanceStep == DanceStep::Finished;
      },
      120));
  const std::string showName = data.curRecordVideoData->showName;

  OpenList();
  data.curDanceItemSelectSignal.Listen(
      nullptr, [&](DanceStep, const std::string& name) { replayedEffects.emplace_back(0, name); });
  Play(showName);
  ASSERT_TRUE(RunUntil(
      [&] {
        watch("GirlCharacter_Parent/MainCharacter", replayed);
        return !data.isPlayingRecord;
      },
      150));
  const auto dances = [](const std::vector<std::string>& clips) {
    std::vector<std::string> moves;
    for (const std::string& clip : clips)
      if (clip.starts_with("show_dance") || clip.starts_with("show_kiss") || clip.starts_with("show_transition"))
        moves.push_back(clip);
    return moves;
  };
  EXPECT_EQ(dances(replayed), dances(live));
  EXPECT_EQ(dances(live).size(), 8u);
  ASSERT_EQ(replayedEffects.size(), liveEffects.size());
  for (size_t effect = 0; effect < liveEffects.size(); ++effect)
    EXPECT_EQ(replayedEffects[effect].second, liveEffects[effect].second);
}

}  // namespace
}  // namespace nuvo
