/*
 * Plays the dance show by sending the game's own signals and running frames, then reads the
 * outcome from the shared game data, the scene's nodes and the saved records. A test enters the
 * scene, fills dance slots, starts the performance and runs on until the step is Finished, when a
 * record has been kept; that record, or today's unsaved one, can then be watched as a replay.
 * Anything the scene reads on entry, such as the first-show flag, the frame steps or a leftover
 * picture, has to be set before it is entered. Later fixtures repeat this in several window shapes
 * and frame steps, and compare a replay with its performance frame by frame.
 */
#include <cmath>
#include <filesystem>
#include <functional>

#include "characters/dressing/GamePlayerDressController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Frame.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/platform/Files.h"
#include "engine/platform/NativeBridge.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"
#include "game/platform/GamePluginManager.h"
#include "game/registry/GameData.h"
#include "kernel/facade/IModalityManager.h"
#include "minigames/stage/show/PlayDanceViews.h"
#include "minigames/stage/show/RecordVideoData.h"
#include "minigames/stage/show/ShowFinalUIPopupViw.h"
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
  // The base class's set-up comes first, then the girl is dressed and the player's progress set,
  // all before a scene is entered. A test about the first show sets IsFirstPlayDance back to true
  // before it calls EnterShow.
  void SetUp() override {
    GameCoreTest::SetUp();
    DressHer();
    Get<GameRecordStateModel>().ShowTeachStep = 1;
    Get<GameRecordStateModel>().IsFirstPlayDance = false;
  }

  // Comes back at the design-stage step, from which the buttons can lead on to the designer. It
  // returns void because gtest's fatal assertions need a void function; such a failure leaves this
  // helper only, and the calling test runs on.
  void EnterShow() {
    GoTo(GameSceneId::Show);
    ASSERT_TRUE(RunUntil([] { return Get<GameData>().curDanceStep == DanceStep::DesignStage; }));
  }

  /// Whether the saved performance of that name is still marked new; none when there is no such record.
  static std::optional<bool> IsNew(std::string_view name) {
    // Stored text that does not parse is passed over, and the first record of that name decides.
    // The three results differ: true is not yet watched, false is watched, and none means no such
    // record.
    for (const std::string& element : *Get<GameRecordStateModel>().ShowRecordList)
      if (const std::optional<Json> json = RecordVideoData::ParseElement(element);
          json && RecordVideoData::ShowNameOf(*json) == name)
        return RecordVideoData::FromElement(*json).isNew;
    return std::nullopt;
  }

  // Sends the button's name straight through the signal, with no touch, so it does not matter
  // where the button lies on the screen. It hides the base class's Press that takes a point, which
  // is why the drag test writes GameCoreTest::Press.
  static void Press(const char* button) { Get<GameCommonNameButtonSignal>().Dispatch(button); }

  /// From the stage on to the dance designer, with these moves in the first slots.
  void Design(std::initializer_list<int> moves = {}) {
    // The step to the designer gets a second to finish before the slots are filled. Moves go in
    // from slot 0 upwards: Design({1, 4}) puts move 1 in slot 0 and move 4 in slot 1, and sends
    // nothing for later slots.
    Press("SwitchToDesignDance");
    RunSeconds(1);
    int slot = 0;
    for (const int move : moves) Get<GameData>().initDanceListItemSignal.Dispatch(slot++, nullptr, move, false);
  }

  /// Designs a dance of these moves and performs it, until the couple dances and effects may be fired.
  void Perform(std::initializer_list<int> moves) {
    // Leaves the show running, with canPlayDanceEffect already true, so a caller can send effects
    // at once. A test that needs the instant of the start calls Design and presses the button
    // itself.
    Design(moves);
    Press("SwitchToPlayDance");
    ASSERT_TRUE(RunUntil([] { return Get<GameData>().canPlayDanceEffect; }, 20));
  }

  /// Enters the show, with a picture of an earlier scene left over that must never stand for this one, and dances one
  /// move for a second: less than the moment drawn for the show's picture, which is never earlier than 2.7 s in.
  void StartOverAnOldPicture() {
    EnterShow();
    // At 4 by 4 pixels the leftover cannot be taken for a picture of this show, which is expected
    // to be half the window in each direction.
    Get<GamePluginManager>().TempScreenCaptureTexture = Texture::Create(4, 4);
    Design({0});
    Press("SwitchToPlayDance");
    RunSeconds(1);
  }

  // Needs a list that is not empty and whose first element parses, since neither is checked here.
  // Tests call it after the show has Finished, when the record has been added.
  static RecordVideoData FirstSaved() {
    return RecordVideoData::FromElement(
        *RecordVideoData::ParseElement(Get<GameRecordStateModel>().ShowRecordList->front()));
  }

  // The path must name a node that exists, as the result of the search is used unchecked. The same
  // holds for VenueShown, which also needs a venue standing as the first child.
  static int ChildrenOf(std::string_view path) { return Node::Find(path)->ChildCount(); }
  static std::string VenueShown() { return Node::Find("/Environment/Venue")->Child(0)->name; }
};

TEST_F(ShowTest, TheVenueOnShowIsTheOneThatScoresWhateverAnEarlierVisitChose) {
  // The old choice is planted before the scene loads. Entry has to replace it with dance_scene_01,
  // the venue that really stands there, or the score of 50 would be counted for a venue nobody
  // sees.
  Get<GameData>().stageName = "dance_scene_05";
  EnterShow();
  EXPECT_EQ(Get<GameData>().stageName, "dance_scene_01");
  Press("SwitchToDesignDance");
  EXPECT_EQ(Get<GameData>().StageScore, 50);
}

TEST_F(ShowTest, AVenueThatCannotBeLoadedLeavesTheOldOneStanding) {
  EnterShow();
  // The failed choice must cost one logged error and nothing else. The valid choice after it shows
  // that a failure does not block the next one.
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
  struct Panel {
    DanceStep step;
    const char *path, *first, *second;
  };
  // The signal names the step it is meant for, so both panels can be tried without performing a
  // dance.
  for (const auto& [step, path, first, second] :
       {Panel{DanceStep::DesignStage, "/Canvas/RightEdge/StagePanel", "Show_Items_Venues", "Show_Items_Music"},
        Panel{DanceStep::PlayDance, "/Canvas/RightEdge/EffectPanel", "Show_Items_Particles", "Show_Items_Sounds"}}) {
    // The first strip is up, then the second is asked for and, 0.1 s later, the first again.
    // Counting children catches a strip left over from the middle tap: with 2 children before, 3
    // are expected afterwards and not 4.
    const int before = ChildrenOf(path);
    auto& choose = Get<GameData>().curDanceCategorySelectSignal;
    choose.Dispatch(step, fmt::format("UIPrefabs/Show/{}", first));
    RunSeconds(1);
    choose.Dispatch(step, fmt::format("UIPrefabs/Show/{}", second));
    RunSeconds(0.1);
    choose.Dispatch(step, fmt::format("UIPrefabs/Show/{}", first));
    RunSeconds(1);
    EXPECT_EQ(ChildrenOf(path), before + 1) << path;
    EXPECT_TRUE(Node::Find(fmt::format("{}/{}(Clone)", path, first))) << path;
    EXPECT_FALSE(Node::Find(fmt::format("{}/{}(Clone)", path, second))) << path;
  }
}

TEST_F(ShowTest, TheFirstShowsHandRestsOnTheFirstEffectOfEachPanelThatOpens) {
  const auto expectHandOnTheFirstEffectOf = [](const char* panel) {
    // The strip's first child holds the effects, and that child's first child is the effect the
    // hand should rest on. Each level is checked before it is used, so an empty strip fails with
    // the panel's name and does not crash the run.
    const Ref<Node> strip = Node::Find(fmt::format("/Canvas/RightEdge/EffectPanel/{}(Clone)", panel));
    ASSERT_TRUE(strip && strip->ChildCount() > 0 && strip->Child(0)->ChildCount() > 0) << panel;
    EXPECT_LT(distance(Node::Find("Tip/Hand")->Position(), strip->Child(0)->Child(0)->Position()), 0.1f) << panel;
  };
  Get<GameRecordStateModel>().IsFirstPlayDance = true;
  EnterShow();
  Design({0});
  // With steps of a quarter of a second, the second that each panel gets is only about four
  // frames, so the hand must end in the right place even when the slide is cut into few steps.
  steps = FrameSteps(0.25);
  Press("SwitchToPlayDance");
  ASSERT_TRUE(RunUntilShown("/Canvas/RightEdge/EffectPanel/Tip/Hand", 20));
  RunSeconds(1);
  expectHandOnTheFirstEffectOf("Show_Items_Particles");
  // This panel comes in only after the first has slid out.
  Get<GameData>().curDanceCategorySelectSignal.Dispatch(DanceStep::PlayDance, "UIPrefabs/Show/Show_Items_Sounds");
  RunSeconds(1);
  expectHandOnTheFirstEffectOf("Show_Items_Sounds");
}

TEST_F(ShowTest, MovesOutsideTheEightClipsAreIgnoredBySlotsAndPreview) {
  EnterShow();
  Design();
  auto& data = Get<GameData>();
  // Moves run from 0 to 7. The 12 sent to the slot and the 9 sent to the preview both lie outside;
  // the slot has to keep -1, the mark of an empty one, while 7, the highest valid move, is taken.
  data.initDanceListItemSignal.Dispatch(0, nullptr, 12, false);
  data.curDanceShowAnimSignal.Dispatch(9);
  RunSeconds(1);
  EXPECT_EQ(data.designDanceDataArray[0], -1);
  data.initDanceListItemSignal.Dispatch(0, nullptr, 7, true);
  EXPECT_EQ(data.designDanceDataArray[0], 7);
}

TEST_F(ShowTest, DropDistancesFollowTheWindowAtEachPress) {
  EnterShow();
  Design();
  const IVec2 size = Screen::Size();
  Tap("Move3");
  // The factor is read after a press, once at the starting size and once at double the size, so 1
  // becomes 2. A factor worked out only on entering the scene would still be 1 at the second
  // press.
  EXPECT_FLOAT_EQ(Get<GameData>().ScreenUIFactor, 1);
  Screen::Resize(size * 2);
  RunFrames(2);
  Tap("Move4");
  EXPECT_FLOAT_EQ(Get<GameData>().ScreenUIFactor, 2);
  // The checks above do not end the test when they fail, so the window gets its old size back for
  // later tests either way.
  Screen::Resize(size);
}

TEST_F(ShowTest, AMoveDraggedOntoASlotInTheDragsFirstFrameLandsThere) {
  EnterShow();
  Design();
  Tap("Move1");
  RunSeconds(1);
  // The drag covers the whole way in one frame, in two and in twelve. Slots and moves count from 0
  // in the data, so Move3 on Slot3 is a 2 at index 2. The slot is set back to -1 each time, or a
  // hit in one round would hide a miss in the next.
  for (const int frames : {1, 2, 12}) {
    SCOPED_TRACE(frames);
    GameCoreTest::Press(MiddleOf("Move3"));
    Move(MiddleOf("Slot3") - MiddleOf("Move3"), frames);
    Release();
    RunSeconds(1);
    EXPECT_EQ(Get<GameData>().designDanceDataArray[2], 2);
    Get<GameData>().designDanceDataArray[2] = -1;
  }
}

TEST_F(ShowTest, LeavingDuringAMovePreviewStopsIt) {
  EnterShow();
  Design();
  // The scene is left half a second into the preview. The three seconds on the map give anything
  // still waiting in the preview time to act, and by then no BoyCharacter may be found.
  Get<GameData>().curDanceShowAnimSignal.Dispatch(2);
  RunSeconds(0.5);
  GoTo(GameSceneId::Map);
  RunSeconds(3);
  EXPECT_FALSE(Node::Find("BoyCharacter"));
}

TEST_F(ShowTest, AMoveThatNeverEndsHoldsTheShowOnlyForItsBoundAndTheBackKeyStillPausesIt) {
  EnterShow();
  auto& data = Get<GameData>();
  ClipPlayer& girl = *Get<GamePlayerDressController>().mCharacterController->mCharacterTrans->Get<ClipPlayer>();
  // The first move's clip never over: it stands still. (A looping one ends its move when it first comes round.)
  girl.Find(data.danceAnimationList[0].AnimName)->speed = 0;
  Perform({0, 1});
  ASSERT_TRUE(RunUntil([&] { return girl.IsPlaying(data.danceAnimationList[1].AnimName); }, 30));
  // Her clip player gives up on the clip, and with it the show on its move: one warning.
  EXPECT_EQ(std::ranges::count_if(logged, [](const std::string& line) { return line.starts_with("gave up waiting"); }),
            1);

  // Key down and key up both come before a frame runs, so the press has to be noticed although the
  // key is already up when the next frame looks.
  InputFeed::SetKey(Key::Escape, true);
  InputFeed::SetKey(Key::Escape, false);
  RunFrames(3);
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(ShowTest, AfterTheShowTheLightsAreOffAndAnUnwritablePictureLosesNothingButItself) {
  // Where the picture would go, something that is no file stands.
  std::filesystem::create_directories(GamePluginManager::GetTexturePersistentDataPath("ShowRecordTexture_1_0"));
  EnterShow();
  Perform({0, 1});
  auto& data = Get<GameData>();
  data.curDanceItemSelectSignal.Dispatch(DanceStep::PlayDance, "Light_Effect_Pink");
  RunFrames(2);
  // A light stays in the scene all the time and is switched by its scale: 1 is on and 0 is off.
  // Seeing it on here gives the check after the show its meaning.
  ASSERT_EQ(Node::Find("Light_Effect_Pink")->LocalScale(), Vec3(1));

  ASSERT_TRUE(RunUntil([&] { return data.curDanceStep == DanceStep::Finished; }, 120));
  EXPECT_EQ(Node::Find("Light_Effect_Pink")->LocalScale(), Vec3(0));
  // The light must also be gone from the list of the stage's parts, where one left behind would
  // count as part of the design.
  EXPECT_EQ(std::ranges::count(data.listDesignStageData, "Light_Effect_Pink"), 0);
  EXPECT_GE(TakeErrors("picture of the show"), 1);
  TakeErrors();
  // The record itself must be kept although its picture could not be written, with the moves in
  // order as "0;1;" and the light among its effects.
  ASSERT_EQ(Get<GameRecordStateModel>().ShowRecordList->size(), 1u);
  const RecordVideoData saved = FirstSaved();
  EXPECT_EQ(saved.preViewTexturePath, "");
  EXPECT_EQ(saved.animOrderIndex, "0;1;");
  EXPECT_NE(saved.danceEffectData.find("Light_Effect_Pink;"), std::string::npos);
}

TEST_F(ShowTest, EffectsTappedAsTheCurtainClosesAreNeitherShownNorRecordedNorScored) {
  EnterShow();
  Perform({0});
  auto& data = Get<GameData>();
  const Ref<Animator> curtain = Node::Find("/Environment/Curtain")->GetInChildren<Animator>();
  ASSERT_TRUE(RunUntil([&] { return curtain->CurrentState() == "Close"; }, 120));
  EXPECT_FALSE(data.canPlayDanceEffect);
  // The signal is sent directly, so no button can hold it back; the show itself must refuse it.
  // One effect of each kind is tried, and each is checked in its own way: particles playing, sound
  // playing, light scaled up.
  for (const char* effect : {"Particle_Hearts", "Sound_Bells", "Light_Effect_Gold"})
    data.curDanceItemSelectSignal.Dispatch(DanceStep::PlayDance, effect);
  RunFrames(2);
  const Ref<Node> effects = Node::Find("/Environment/ShowPlayDanceEffects");
  EXPECT_FALSE(effects->FindChild("Particle_Hearts")->Get<PlayDanceParticleEffectView>()->IsPlaying());
  EXPECT_FALSE(effects->FindChild("Sound_Bells")->GetInChildren<AudioSource>()->IsPlaying());
  EXPECT_EQ(effects->FindChild("Light_Effect_Gold")->LocalScale(), Vec3(0));

  ASSERT_TRUE(RunUntil([&] { return data.curDanceStep == DanceStep::Finished; }, 20));
  EXPECT_EQ(FirstSaved().danceEffectData, "");
  EXPECT_EQ(data.EffectsScore, 0);
}

TEST_F(ShowTest, HoweverTodaysReplayEndsItGivesTheStageBackAndTheNextDanceShowsAndKeepsItsEffects) {
  EnterShow();
  Perform({0});
  auto& data = Get<GameData>();
  ASSERT_TRUE(RunUntil([&] { return data.curDanceStep == DanceStep::Finished; }, 120));
  const Ref<Node> stage = Node::Find("/Environment");
  struct Way {
    const char* what;
    std::string clothes;  // what the replay stages the girl in
    bool pressBack;
  };
  // Copied before the replays, because the loop overwrites the clothes in today's record. The copy
  // of the models shows at the end whether a replay or the second dance added to them.
  const std::string worn = data.curRecordVideoData->allCloths, models = data.curRecordVideoData->sceneModels;
  for (const auto& [what, clothes, pressBack] :
       {Way{"its back button", worn, true}, Way{"nothing to stage", "", false}, Way{"its own end", worn, false}}) {
    data.curRecordVideoData->allCloths = clothes;
    Press("DanceStartPlayVideo");
    // A replay with no clothes to stage may be over before this line, so only the other two ways
    // are required to be running.
    ASSERT_TRUE(data.isPlayingRecord || clothes.empty()) << what;
    RunSeconds(2);
    if (pressBack) Press("VideoBack");
    ASSERT_TRUE(RunUntil([&] { return !data.isPlayingRecord; }, 120)) << what;
    RunFrames(2);
    EXPECT_TRUE(stage->IsActiveSelf()) << what;
  }

  // Dance again, on the stage.
  Press("ShowFinalScoreReplay");
  // This goes through the designer a second time. If a replay had left the effects locked or the
  // stage hidden, the heart particles below would neither play nor reach the record.
  Perform({1});
  data.curDanceItemSelectSignal.Dispatch(DanceStep::PlayDance, "Particle_Hearts");
  RunFrames(2);
  EXPECT_TRUE(
      Node::Find("/Environment/ShowPlayDanceEffects/Particle_Hearts")->Get<PlayDanceParticleEffectView>()->IsPlaying());
  EXPECT_NE(data.curRecordVideoData->danceEffectData.find("Particle_Hearts"), std::string::npos);
  EXPECT_EQ(data.curRecordVideoData->sceneModels, models);
}

TEST_F(ShowTest, TheShowTellsHowItWasEnteredAndLeftAndItsReplayAddsNothing) {
  std::vector<std::string> events;
  // Stands in for the native side of the analytics call. The second argument is the event's name
  // and the third its parameters as text; events other than these three are dropped, so the lists
  // can be compared whole and in order.
  Service<NativeBridge>().Answer("brp.Analytics", "logEvent", [&](const Json& arguments) {
    const std::string name = arguments[1].get<std::string>();
    if (name == "Scene_Entry" || name == "App_Closed" || name == "First_Time_Flow_Go_To_Dance")
      events.push_back(name + " " + arguments[2].get<std::string>());
    return Json();
  });
  using enum EntryFromType;
  struct Visit {
    EntryFromType entry;
    FlowStatus flow;
    std::vector<std::string> entered, left;
  };
  // The key is made from sceneEntryType and the value from CountClickNextTimes, both set in the
  // loop: 2 and 3 give {"2_Progress":"3"}. The RankUp visit expects no such event, and its Done
  // click counts as 1 and not 2.
  const char* progress = R"({"2_Progress":"3"})";
  for (const auto& [entry, flow, entered, left] : {
           Visit{Map,
                 FlowStatus::None,
                 {R"(Scene_Entry {"From_Map_Click":"school dance_unlocked"})", fmt::format("Scene_Entry {}", progress)},
                 {R"(App_Closed {"From_Map_Click":"school dance_unlocked"})", fmt::format("App_Closed {}", progress)}},
           Visit{Done,
                 FlowStatus::RankUp,
                 {R"(Scene_Entry {"From_Done_Click":"1_school dance_unlocked"})", "First_Time_Flow_Go_To_Dance {}"},
                 {R"(App_Closed {"From_Done_Click":"1_school dance_unlocked"})"}},
           Visit{
               Done,
               FlowStatus::None,
               {R"(Scene_Entry {"From_Done_Click":"2_school dance_unlocked"})",
                fmt::format("Scene_Entry {}", progress)},
               {R"(App_Closed {"From_Done_Click":"2_school dance_unlocked"})", fmt::format("App_Closed {}", progress)}},
           Visit{Bubble,
                 FlowStatus::None,
                 {R"(Scene_Entry {"From_Thought_Bubble_Click":"school dance_unlocked"})",
                  fmt::format("Scene_Entry {}", progress)},
                 {R"(App_Closed {"From_Thought_Bubble_Click":"school dance_unlocked"})",
                  fmt::format("App_Closed {}", progress)}},
           Visit{None,
                 FlowStatus::None,
                 {fmt::format("Scene_Entry {}", progress)},
                 {fmt::format("App_Closed {}", progress)}},
       }) {
    Get<GameData>().entryType = entry;
    Get<GameData>().sceneEntryType = 2;
    Get<GameRecordStateModel>().CountClickNextTimes = 3;
    Get<GameRecordStateModel>().flowStatus = flow;
    // Leaving for the map at the end of the round before may have logged events of its own. They
    // are dropped here, so that only this entry is compared.
    events.clear();
    EnterShow();
    EXPECT_EQ(events, entered) << EnumName(entry) << " " << EnumName(flow);
    events.clear();
    // Losing the focus is what brings out the App_Closed events. The focus is given back before
    // the check, which also shows that its return logs none of the three events.
    engine.SetFocused(false);
    engine.SetFocused(true);
    EXPECT_EQ(events, left) << EnumName(entry) << " " << EnumName(flow);
    GoTo(GameSceneId::Map);
  }
}

/// The show's interface lies around the couple in every window shape, so that nothing of it ever covers them.
class ShowLayoutTest : public ShowTest, public testing::WithParamInterface<IVec2> {
 protected:
  void SetUp() override {
    ShowTest::SetUp();
    restore_ = Screen::Size();
    // Resized before the scene is entered, so that the interface is laid out for this shape from
    // its first frame.
    Screen::Resize(GetParam());
  }
  void TearDown() override {
    Screen::Resize(restore_);
    ShowTest::TearDown();
  }

  /// Every part of the interface that shows something, where it shows.
  static std::vector<std::pair<std::string, Rect>> Interface() {
    std::vector<std::pair<std::string, Rect>> shown;
    const float screen = float(Screen::Width() * Screen::Height());
    // Some graphics hide nothing and are left out: those whose own colour is almost clear, those
    // with no visible area, and those over half the screen, such as a full backdrop. At 1024 by
    // 768 that last limit is 393,216 square pixels.
    for (const Ref<Graphic>& graphic : Node::Find("/Canvas")->GetAllInChildren<Graphic>()) {
      const std::optional<Rect> rect = VisibleScreenRectOf(graphic->GetNode());
      if (graphic->GetColor().a < 0.05f || !rect || rect->width * rect->height <= 0 ||
          rect->width * rect->height > screen / 2)
        continue;
      shown.emplace_back(graphic->GetNode().Path(), *rect);
    }
    return shown;
  }

  /// The first point of the couple that a part of the interface covers, if any.
  static std::optional<std::string> Covered() {
    // Every vertex of both dolls, in the pose of this moment, is projected to the screen and
    // tested against each part's rectangle. The rectangles are gathered once, as no frame runs
    // during the search. The whole rectangle counts, even where its picture is clear.
    const Camera& camera = *Camera::Main();
    const auto interface = Interface();
    for (const char* doll : {"MainCharacter_Parent/MainCharacter", "BoyCharacter_Parent/BoyCharacter"})
      for (const Ref<SkinnedMeshRenderer>& mesh : Node::Find(doll)->GetAllInChildren<SkinnedMeshRenderer>()) {
        const MeshRenderer::Pose pose = mesh->CurrentPose();
        for (const Vec3& vertex : pose.positions) {
          const Vec3 point = camera.WorldToScreenPoint(Vec3(pose.toWorld * Vec4(vertex, 1)));
          // A point at or behind the camera still projects to some place on the screen, and would
          // give a false hit if it were kept.
          if (point.z <= 0) continue;
          for (const auto& [path, rect] : interface)
            if (rect.Contains(Vec2(point)))
              return fmt::format("{} covers {} at {:.0f},{:.0f}", path, mesh->GetNode().Path(), point.x, point.y);
        }
      }
    return std::nullopt;
  }

  IVec2 restore_{0};
};

TEST_P(ShowLayoutTest, NothingOfTheInterfaceCoversTheCoupleWhileTheyDance) {
  EnterShow();
  Perform({1, 4, 7, 2, 5});
  auto& data = Get<GameData>();
  // The widest strip of effects is open throughout.
  data.curDanceCategorySelectSignal.Dispatch(DanceStep::PlayDance, "UIPrefabs/Show/Show_Items_Particles");
  RunSeconds(1);
  int looks = 0;
  while (data.curDanceStep == DanceStep::PlayDance) {
    const std::optional<std::string> covered = Covered();
    // The text after << is evaluated only when the assertion fails, so covered is never read while
    // it is empty. Each look lasts 0.05 s, so look 50 is reported as 2.5 s, and the limit of 2,400
    // looks is 120 s.
    ASSERT_FALSE(covered) << *covered << " after " << looks / 20.0 << " s";
    RunSeconds(0.05);
    ASSERT_LT(++looks, 20 * 120);
  }
}

TEST_P(ShowLayoutTest, TheStripOfMovesClearsThePauseButtonAndTheEffects) {
  EnterShow();
  auto& data = Get<GameData>();
  Get<GameCommonNameButtonSignal>().Dispatch("SwitchToDesignDance");
  RunSeconds(1);
  for (int slot = 0; slot < 5; ++slot) data.initDanceListItemSignal.Dispatch(slot, nullptr, slot, false);
  Get<GameCommonNameButtonSignal>().Dispatch("SwitchToPlayDance");
  ASSERT_TRUE(RunUntil([&] { return data.canPlayDanceEffect; }, 20));
  data.curDanceCategorySelectSignal.Dispatch(DanceStep::PlayDance, "UIPrefabs/Show/Show_Items_Particles");
  // Time for the strip of moves and the panel of effects to come to rest, since both are measured
  // once and not while they slide.
  RunSeconds(3);
  const Rect strip = *ScreenRectOf(*Node::Find("/Canvas/DancePanel/Slots/Back"));
  std::vector<Ref<Graphic>> around = Node::Find("/Canvas/RightEdge")->GetAllInChildren<Graphic>();
  around.push_back(Node::Find("/Canvas/LeftEdge/Pause")->Get<Graphic>());
  for (const Ref<Graphic>& graphic : around) {
    const std::optional<Rect> rect = VisibleScreenRectOf(graphic->GetNode());
    if (!rect || rect->width * rect->height <= 0) continue;
    // Two rectangles are apart when a gap lies between them on at least one axis. Edges that just
    // touch pass: a button ending at x 200 clears a strip that begins at 200.
    const bool apart = rect->Max().x <= strip.Min().x || strip.Max().x <= rect->Min().x ||
                       rect->Max().y <= strip.Min().y || strip.Max().y <= rect->Min().y;
    EXPECT_TRUE(apart) << graphic->GetNode().Path();
  }
}

INSTANTIATE_TEST_SUITE_P(FourThreeSixteenNineAndTwentyOneNine, ShowLayoutTest,
                         testing::Values(IVec2(1024, 768), IVec2(1366, 768), IVec2(1792, 768)));

/// A slow machine's frames: the performance still ends, each move once and in full, whatever the steps.
class ShowStepsTest : public ShowTest, public testing::WithParamInterface<uint32_t> {};

TEST_P(ShowStepsTest, ThePerformanceEndsWithEveryMovePlayedAtAnyFrameStep) {
  // Parameter 0 stands for even steps of 0.05 s, and any other value is the seed of uneven ones.
  // The steps are set before the scene is entered, so loading and designing run at them too.
  steps = GetParam() == 0 ? FrameSteps(0.05) : FrameSteps::Irregular(GetParam());
  EnterShow();
  auto& data = Get<GameData>();
  std::vector<int> slots;
  Perform({0, 1, 2, 3});
  data.curDanceListSelectByIndexSignal.Listen(nullptr, [&](int slot) { slots.push_back(slot); });
  ASSERT_TRUE(RunUntil([&] { return data.curDanceStep == DanceStep::Finished; }, 180));
  // Each slot is sent twice before the next one comes, and -100 closes the list. A move skipped,
  // cut short by the next or started again would break the pattern.
  EXPECT_THAT(slots, ElementsAre(0, 0, 1, 1, 2, 2, 3, 3, -100));
  // Each of its waits ended with what it waited for: a bound that gave up would have stepped over a stall.
  EXPECT_THAT(logged, testing::Not(testing::Contains(testing::StartsWith("gave up waiting"))));
}

INSTANTIATE_TEST_SUITE_P(ATwentiethAndIrregular, ShowStepsTest, testing::Values(0u, 1u, 2u, 3u));

/// Frames of one length, or a slow machine's uneven frames of a seed.
struct Steps {
  // A positive length wins and the seed is then ignored: Steps{0.2} gives even frames of 0.2 s,
  // while Steps{0, 24} gives uneven frames from seed 24.
  double seconds = 0;
  uint32_t seed = 0;

  FrameSteps Make() const { return seconds > 0 ? FrameSteps(seconds) : FrameSteps::Irregular(seed); }
  // Lets gtest name the parameter in its output, so a failure tells which frames it happened with.
  friend std::ostream& operator<<(std::ostream& out, const Steps& steps) {
    return steps.seconds > 0 ? out << steps.seconds << " s" : out << "irregular " << steps.seed;
  }
};

class ShowClockTest : public ShowTest, public testing::WithParamInterface<Steps> {};

TEST_P(ShowClockTest, EffectsAreKeptAtTheTenthOfASecondOfTheShowAndComeBackAsFarApart) {
  steps = GetParam().Make();
  EnterShow();
  auto& data = Get<GameData>();
  Design({0, 1, 2});
  Press("SwitchToPlayDance");
  // Read before any frame follows the press, so it is the show's zero. The small amount added in
  // the next step is for rounding: 0.3 s held as 0.29999999 would otherwise count as tenth 2 and
  // not 3.
  const double began = Time::Exact();
  // The tenths of a second of the show's time that have passed, whatever the frames were.
  const auto tenths = [&] { return int(std::floor((Time::Exact() - began) * 10 + 1e-6)); };
  ASSERT_TRUE(RunUntil([&] { return data.canPlayDanceEffect; }, 20));
  std::vector<std::pair<int, std::string>> tapped;
  for (const char* effect : {"Particle_Hearts", "Light_Effect_Pink", "Particle_Stars"}) {
    RunSeconds(4);
    data.curDanceItemSelectSignal.Dispatch(DanceStep::PlayDance, effect);
    // No frame has run since the signal was sent, so this is the same tenth at which the show kept
    // the effect.
    tapped.emplace_back(tenths(), effect);
    EXPECT_EQ(data.curTimeIndex, tapped.back().first) << effect;
  }
  ASSERT_TRUE(RunUntil([&] { return data.curDanceStep == DanceStep::Finished; }, 180));
  EXPECT_THAT(logged, testing::Not(testing::Contains(testing::StartsWith("gave up waiting"))));
  // Each effect is stored as its tenth, a comma, its name and a semicolon: one tapped 12 s in is
  // kept as "120,Particle_Hearts;".
  EXPECT_EQ(FirstSaved().danceEffectData,
            fmt::format("{},{};{},{};{},{};", tapped[0].first, tapped[0].second, tapped[1].first, tapped[1].second,
                        tapped[2].first, tapped[2].second));

  // Watched again, they come back as far apart as they were kept, to the frame.
  std::vector<std::pair<double, std::string>> fired;
  // Listening starts only now, so the taps made during the performance are not counted among the
  // effects that the replay fires.
  data.curDanceItemSelectSignal.Listen(
      nullptr, [&](DanceStep, const std::string& name) { fired.emplace_back(Time::Exact(), name); });
  Press("DanceStartPlayVideo");
  ASSERT_TRUE(RunUntil([&] { return fired.size() >= 3 || !data.isPlayingRecord; }, 60));
  ASSERT_EQ(fired.size(), 3u);
  for (size_t i = 1; i < fired.size(); ++i) {
    EXPECT_EQ(fired[i].second, tapped[i].second);
    // The replay has a start of its own, so only the distances from the first effect can be
    // compared. Effects kept at tenths 120 and 160 must come back 4.0 s apart, give or take a
    // third of a second.
    EXPECT_NEAR(fired[i].first - fired[0].first, (tapped[i].first - tapped[0].first) / 10.0, 1.0 / 3 + 1e-6)
        << tapped[i].second;
  }
  Press("VideoBack");
  ASSERT_TRUE(RunUntil([&] { return !data.isPlayingRecord; }, 5));
}

INSTANTIATE_TEST_SUITE_P(ShortLongAndIrregularFrames, ShowClockTest,
                         testing::Values(Steps{1.0 / 60}, Steps{0.05}, Steps{0.2}, Steps{0.25}, Steps{0, 24},
                                         Steps{0, 25}));

TEST_F(ShowTest, AShowThatEndsBeforeItsPictureMomentKeepsAPictureOfItsOwnEnd) {
  StartOverAnOldPicture();
  // Jumps to the end after about a second of dancing, before the earliest moment at which the
  // show's picture could have been taken.
  Get<ProcessDanceStepSignal>().Dispatch(DanceStep::Finished);
  RunFrames(2);

  ASSERT_EQ(Get<GameRecordStateModel>().ShowRecordList->size(), 1u);
  const RecordVideoData saved = FirstSaved();
  ASSERT_EQ(saved.preViewTexturePath, "ShowRecordTexture_1_0");
  const std::shared_ptr<Texture> picture = Texture::FromBytes(
      ReadFile(GamePluginManager::GetTexturePersistentDataPath(saved.preViewTexturePath)).value_or(""),
      saved.preViewTexturePath);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), Screen::Width() / 2);
  EXPECT_EQ(picture->Height(), Screen::Height() / 2);
}

TEST_F(ShowTest, AShowWithNoPictureOfItsOwnKeepsAndShowsNone) {
  StartOverAnOldPicture();
  auto& data = Get<GameData>();
  // The show ends before its picture moment, with no camera left to take one at its end.
  Camera& camera = *Camera::Main();
  // The camera is held by reference, so it can be switched on again once the end of the show has
  // tried to take its picture.
  camera.SetEnabled(false);
  Get<ProcessDanceStepSignal>().Dispatch(DanceStep::Finished);
  RunFrames(2);
  camera.SetEnabled(true);
  EXPECT_GE(TakeErrors("no camera"), 1);
  EXPECT_GE(TakeErrors("picture of the show"), 1);

  const RecordVideoData saved = FirstSaved();
  EXPECT_EQ(saved.preViewTexturePath, "");
  const Ref<Node> close = Node::Find("ViewVideoClose");
  ASSERT_TRUE(close);
  const Ref<ShowFinalUIPopupViw> popup = close->GetInParents<ShowFinalUIPopupViw>();
  // Neither image may fall back on the leftover 4 by 4 picture, which is still at hand from before
  // the dance.
  EXPECT_FALSE(popup->videoCaptureImage->texture);
  EXPECT_FALSE(popup->videoCaptureFlyImage->texture);
  // The popup plays its part all the same and hands on to the score.
  EXPECT_TRUE(RunUntil([&] { return data.curDanceStep == DanceStep::ShowFinalScore; }, 10));
}

TEST_F(ShowTest, TodaysShowWatchedAgainTakesTheNewMarkOfItsOwnRecordOnly) {
  // A performance of an earlier visit that the player has not watched yet.
  RecordVideoData earlier;
  earlier.showName = "1_0";
  earlier.allCloths = "model_basic_001_girl_body_001;model_basic_001_girl_head_001;";
  earlier.boyType = "Rebel";
  Get<GameRecordStateModel>().AddShowRecordData(earlier.ToText());
  // One completed show makes today's the second, so it is saved as "2_0" and cannot be confused
  // with the earlier "1_0".
  Get<GameRecordStateModel>().ShowCompleteTimes = 1;
  EnterShow();
  auto& data = Get<GameData>();
  // Gives false when no replay has begun within two seconds. Without that, a replay that never ran
  // would leave the marks alone and look like a success.
  const auto watch = [&] {
    Press("DanceStartPlayVideo");
    RunSeconds(2);
    if (!data.isPlayingRecord) return false;
    Press("VideoBack");
    return RunUntil([&] { return !data.isPlayingRecord; }, 5);
  };
  Perform({0});
  // Not saved yet, today's show has no record to mark.
  ASSERT_TRUE(watch());
  // With no record of its own yet, today's replay must not take the mark from the only one in the
  // list.
  EXPECT_EQ(IsNew("1_0"), true);

  ASSERT_TRUE(RunUntil([&] { return data.curDanceStep == DanceStep::Finished; }, 120));
  RunFrames(2);
  ASSERT_EQ(IsNew("2_0"), true);
  ASSERT_TRUE(watch());
  EXPECT_EQ(IsNew("2_0"), false);
  EXPECT_EQ(IsNew("1_0"), true);
}

TEST_F(ShowTest, TheShowPutsTheGirlBackWhereItFoundHer) {
  GamePlayerDressController& dresser = Get<GamePlayerDressController>();
  // As the scene before may have left her.
  const Vec3 found(0.4f, 0, -0.3f), rootFound(1, 0, 2);
  dresser.mCharacterController->mCharacterTrans->SetLocalPosition(found);
  dresser.mCharacterController->mCharacterRootTrans->SetLocalPosition(rootFound);
  EnterShow();
  // The show must really have moved her, or finding her in the old place afterwards would prove
  // nothing.
  ASSERT_NE(dresser.mCharacterController->mCharacterRootTrans->LocalPosition(), rootFound);
  GoTo(GameSceneId::Map);
  EXPECT_EQ(dresser.mCharacterController->mCharacterTrans->LocalPosition(), found);
  EXPECT_EQ(dresser.mCharacterController->mCharacterRootTrans->LocalPosition(), rootFound);
}

TEST_F(ShowTest, TheFirstShowsWaitForItsFirstEffectIsNoPartOfItsRecord) {
  Get<GameRecordStateModel>().IsFirstPlayDance = true;
  EnterShow();
  auto& data = Get<GameData>();
  Design({0});
  Press("SwitchToPlayDance");
  // The effects come out when the show begins to wait for the first of them, and the player takes her time.
  ASSERT_TRUE(RunUntil([] { return Node::Find("Show_Items_Particles(Clone)") != nullptr; }, 20));
  const int waitedAt = data.curTimeIndex;
  RunSeconds(8);
  // Eight seconds are 80 tenths. Were the wait counted, the effect would be kept 80 later than
  // waitedAt; the record must hold waitedAt itself.
  data.curDanceItemSelectSignal.Dispatch(DanceStep::PlayDance, "Particle_Hearts");
  Get<GameRecordStateModel>().IsFirstPlayDance = false;  // as the effect's button does
  ASSERT_TRUE(RunUntil([&] { return data.curDanceStep == DanceStep::Finished; }, 120));

  // A replay, which does not wait, fires it just as the dance begins, as it did in the show.
  const RecordVideoData saved = FirstSaved();
  EXPECT_EQ(saved.danceEffectData, fmt::format("{},Particle_Hearts;", waitedAt));
  EXPECT_LT(waitedAt, 60);
}

TEST_F(ShowTest, TodaysPerformanceIsWatchedAgainWithItsOwnPartnerBeforeItIsSaved) {
  EnterShow();
  Perform({0, 1});
  auto& data = Get<GameData>();
  // No replay runs, so the back key is the scene's.
  EXPECT_FALSE(Node::Find("ShowReplay")->Get<ShowRecordVideoManagerView>()->HandleBackButtonPress());

  // The dance is still going on, so nothing has been saved and the replay has to work from today's
  // record in memory. Its partner has another name, which lets both boys be told apart below.
  Press("DanceStartPlayVideo");
  RunSeconds(3);
  EXPECT_TRUE(data.isPlayingRecord);
  EXPECT_TRUE(Node::Find("ReplayBoyCharacter"));
  Press("VideoBack");
  ASSERT_TRUE(RunUntil([&] { return !data.isPlayingRecord; }, 5));
  EXPECT_TRUE(Node::Find("BoyCharacter_Parent/BoyCharacter"));
  EXPECT_FALSE(Node::Find("ReplayBoyCharacter"));
  EXPECT_TRUE(Node::Find("/Environment"));
}

TEST_F(ShowTest, TodaysShowWatchedAgainLeavesTheStageBehindItAsItWas) {
  EnterShow();
  Perform({0});
  auto& data = Get<GameData>();
  data.curDanceItemSelectSignal.Dispatch(DanceStep::PlayDance, "Light_Effect_Pink");
  RunSeconds(3);
  data.curDanceItemSelectSignal.Dispatch(DanceStep::PlayDance, "Sound_Bells");
  ASSERT_TRUE(RunUntil([&] { return data.curDanceStep == DanceStep::Finished; }, 120));
  // The full path matters, because the replay brings effects of the same names under
  // environmentParent_New. This reference stays on the stage's own light.
  const Ref<Node> light = Node::Find("/Environment/ShowPlayDanceEffects/Light_Effect_Pink");
  ASSERT_EQ(light->LocalScale(), Vec3(0));

  // The replay's own light comes on; the show's, on the stage hidden behind it, stays off.
  Press("DanceStartPlayVideo");
  ASSERT_TRUE(RunUntil(
      [] {
        const Ref<Node> replayed = Node::Find("environmentParent_New/ShowPlayDanceEffects(Clone)/Light_Effect_Pink");
        return replayed && replayed->LocalScale() == Vec3(1);
      },
      20));
  EXPECT_EQ(light->LocalScale(), Vec3(0));
  // Its sound is the replay's too.
  EXPECT_TRUE(RunUntil(
      [] {
        return Node::Find("environmentParent_New/ShowPlayDanceEffects(Clone)/Sound_Bells")
            ->GetInChildren<AudioSource>()
            ->IsPlaying();
      },
      5));
  Press("VideoBack");
  ASSERT_TRUE(RunUntil([&] { return !data.isPlayingRecord; }, 5));
  // The stage is shown again, so a scale of 0 now really means that the light is off, and not just
  // hidden along with the stage.
  EXPECT_TRUE(light->IsActive());
  EXPECT_EQ(light->LocalScale(), Vec3(0));
}

/// The map's list of saved performances, with records made by hand.
class ShowReplayTest : public ShowTest {
 protected:
  void Save(std::string name, std::string clothes, std::string effects) {
    RecordVideoData record;
    record.showName = std::move(name);
    record.allCloths = std::move(clothes);
    record.danceEffectData = std::move(effects);
    // The stage's parts are stored as one text with a semicolon after each. The middle entry is a
    // path that climbs two folders up, so the replays of these records run with it in their list.
    record.sceneModels = "dance_scene_02;../../Scenes/Map;dance_curtain;";
    record.boyType = "Pirate";
    Get<GameRecordStateModel>().AddShowRecordData(record.ToText());
  }
  void OpenList() {
    // Goes to the map anew each time and returns once the exit button shows. Records have to be
    // saved before this call to stand in the list when it opens.
    GoTo(GameSceneId::Map);
    Get<IModalityManager>().Add(MakeModal("UIPrefabs/Map/VideoBackground", IModalMaskType::NonMasked), true, false);
    ASSERT_TRUE(RunUntilShown("VideoExit"));
  }
  void Play(const std::string& name) { Get<GameData>().playRecordVideoSignal.Dispatch(name, false); }
  // True only when nothing of a replay is left: none is running, effects are locked, time runs at
  // its normal speed and the player's own girl is active again. A replay stopped while paused
  // fails on the time scale until that is back at 1.
  static bool IsClear() {
    const GameData& data = Get<GameData>();
    return !data.isPlayingRecord && !data.canPlayDanceEffect && Time::Scale() == 1 &&
           Get<GamePlayerDressController>().mCharacterRootTrans->IsActiveSelf();
  }
  static constexpr const char* kClothes = "model_basic_001_girl_body_001;model_basic_001_girl_head_001;";
};

TEST_F(ShowReplayTest, EffectsOfTheFirstTickFireAndDoNotHoldBackTheRest) {
  // Two effects share tick 0, and a third follows three tenths later. All three must come, in the
  // order of the text, so neither the first tick nor the second effect on it may be lost.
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
  Press("VideoBack");
  ASSERT_TRUE(RunUntil(IsClear, 5));
}

TEST_F(ShowReplayTest, ARecordWithoutAGirlGivesTheListBackAtOnce) {
  Save("1_0", "", "");
  OpenList();
  // With no clothes there is no girl to stage. The replay has to end by itself within two seconds,
  // with the list back at its full size.
  Play("1_0");
  EXPECT_TRUE(RunUntil(IsClear, 2));
  EXPECT_EQ(Node::Find("Content")->LocalScale(), Vec3(1));
}

TEST_F(ShowReplayTest, AnEarlyBackWhilePausedUndoesEverything) {
  Save("1_0", kClothes, "");
  OpenList();
  Play("1_0");
  RunSeconds(4);
  // From here game time stands still, so the way back cannot depend on anything that waits for it.
  // IsClear also asks for the normal speed again, which the replay has to restore itself.
  Press("VideoPause");
  EXPECT_EQ(Time::Scale(), 0);
  Press("VideoBack");
  EXPECT_TRUE(RunUntil(IsClear, 2));
}

TEST_F(ShowReplayTest, ClosingTheListMidReplayUndoesEverything) {
  Save("1_0", kClothes, "");
  OpenList();
  Play("1_0");
  RunSeconds(4);
  ASSERT_TRUE(Get<GameData>().isPlayingRecord);
  // The view is destroyed with no back button pressed, so its own end is the only chance to undo
  // the replay.
  Node::Find("VideoExit")->GetInParents<ShowRecordVideoManagerView>()->GetNode().Destroy();
  EXPECT_TRUE(RunUntil(IsClear, 2));
}

TEST_F(ShowReplayTest, StoredTextThatIsNoRecordIsSkippedAndKept) {
  Get<GameRecordStateModel>().AddShowRecordData("not a record");
  Save("1_0", kClothes, "");
  OpenList();
  // The grid holds two children besides the records, so one readable record makes three. Text that
  // cannot be read adds no entry.
  EXPECT_EQ(ChildrenOf("Content/Panel/List/Grid"), 3);
  Play("1_0");
  RunSeconds(1);
  EXPECT_EQ(Get<GameRecordStateModel>().ShowRecordList->front(), "not a record");
  // The record behind the unreadable one has lost its new mark, and the unreadable text still
  // stands in front unchanged: marking one record must not drop or rewrite its neighbours.
  EXPECT_NE(Get<GameRecordStateModel>().ShowRecordList->back().find("\"isNew\":false"), std::string::npos);
}

TEST_F(ShowReplayTest, AShortStripSitsInTheMiddleOfTheList) {
  for (const int records : {0, 1}) {
    if (records) Save("1_0", kClothes, "");
    OpenList();
    RunSeconds(0.2);
    const Ref<Node> list = Node::Find("Content/Panel/List"), grid = Node::Find("Content/Panel/List/Grid");
    ASSERT_EQ(grid->ChildCount(), records + 2);
    const Rect shown = *ScreenRectOf(*list);
    const Rect first = *ScreenRectOf(*grid->Child(0)), last = *ScreenRectOf(*grid->Child(grid->ChildCount() - 1));
    // The gap to the left of the first child and the gap to the right of the last may differ by
    // one pixel at most, with an empty list as well as with one record.
    EXPECT_NEAR(first.Min().x - shown.Min().x, shown.Max().x - last.Max().x, 1) << records << " records";
    // The old list has to be gone before the next round opens another, or the searches by path
    // could find the wrong one.
    list->GetInParents<ShowRecordVideoManagerView>()->GetNode().Destroy();
    RunSeconds(0.2);
  }
}

/// What one frame of a performance shows, measured from the stage that it stands on: what each doll plays and where
/// every part of her is, the curtain, the camera, and each effect.
struct StageFrame {
  // One limit serves every number compared. For a position it is 5 mm; for a part of a direction
  // it is 0.005, a turn of about 0.3 degrees.
  static constexpr float kNear = 5e-3f;
  /// What the dolls play; the curtain's state and the effects that show.
  std::string dolls, stage;
  // Nine numbers for each node: its position, then its forward and its up direction. The dolls go
  // into poses; the curtain, the camera and the lights go into places.
  std::vector<float> poses, places;
  // How far the girl's clip has run. Matches leaves it out; it serves to find the frame from which
  // both dances are in step.
  float girlTime = 0;

  /// Within 5 mm, as the show's couple stops turning to the camera a tenth of a degree short. The dolls are compared
  /// once they have both begun their dance's first idle.
  bool Matches(const StageFrame& other, bool withDolls) const {
    // Lists of different lengths never match, so a node missing on one side fails before any
    // number is compared.
    const auto near = [](const std::vector<float>& a, const std::vector<float>& b) {
      if (a.size() != b.size()) return false;
      for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > kNear) return false;
      return true;
    };
    return stage == other.stage && near(places, other.places) &&
           (!withDolls || (dolls == other.dolls && near(poses, other.poses)));
  }
  /// Where two frames part, for a failure's message.
  std::string Difference(const StageFrame& other) const {
    // The frame it is called on is labelled live and the argument replay, so the order matters.
    // Only the first difference in each list is given, and the shorter length bounds the search
    // when the lists are not alike.
    std::string text = "\n live: " + dolls + stage + "\n replay: " + other.dolls + other.stage;
    for (const auto numbers : {&StageFrame::poses, &StageFrame::places})
      for (size_t i = 0; i < std::min((this->*numbers).size(), (other.*numbers).size()); ++i)
        if (std::abs((this->*numbers)[i] - (other.*numbers)[i]) > kNear) {
          text += fmt::format("\n {} number {} of {}: {} against {}", numbers == &StageFrame::poses ? "pose" : "place",
                              i, (this->*numbers).size(), (this->*numbers)[i], (other.*numbers)[i]);
          break;
        }
    return text;
  }
};

class StageWatcher {
 public:
  /// The stage holds the curtain "dance_curtain", the effects "ShowPlayDanceEffects" and the camera's rig.
  StageWatcher(Ref<Node> stage, Ref<Node> camera, Ref<Node> girl, Ref<Node> boy)
      : stage_(stage), camera_(camera), dolls_{girl, boy} {
    // Only the beginning of the effects' name is compared, because the replay's copy is called
    // "ShowPlayDanceEffects(Clone)". Both nodes must be below the stage, as Started and Look use
    // them unchecked.
    stage_->Search([this](Node& node) {
      if (node.name == "dance_curtain") curtain_ = Ref<Node>(node);
      if (node.name.starts_with("ShowPlayDanceEffects")) effects_ = Ref<Node>(node);
      return curtain_ && effects_;
    });
  }

  /// True from the frame on which the curtain begins to open.
  bool Started() const { return curtain_->Get<Animator>()->CurrentState() == "Open"; }

  StageFrame Look() const {
    StageFrame frame;
    // Positions are taken relative to the stage, since the replay's stage need not stand where the
    // show's does. Directions are kept as they are, so both stages must face the same way.
    const Vec3 origin = stage_->Position();
    const auto place = [&](const Node& node, std::vector<float>& numbers) {
      const Vec3 at = node.Position() - origin;
      const Vec3 ahead = node.Forward(), up = node.Up();
      numbers.insert(numbers.end(), {at.x, at.y, at.z, ahead.x, ahead.y, ahead.z, up.x, up.y, up.z});
    };
    // Walks a node and everything below it. It is a std::function because a plain lambda cannot
    // call itself by name.
    const std::function<void(Node&, std::vector<float>&)> tree = [&](Node& node, std::vector<float>& numbers) {
      place(node, numbers);
      std::vector<Ref<Node>> children = node.Children();
      // The two copies may hold the same children in a different order. Sorting by name gives both
      // lists of numbers the same sequence.
      std::ranges::sort(children, {}, [](const Ref<Node>& child) { return child->name; });
      for (const Ref<Node>& child : children) tree(*child, numbers);
    };
    for (const Ref<Node>& doll : dolls_) {
      frame.dolls += doll->Get<ClipPlayer>()->CurrentClip() + " ";
      tree(*doll, frame.poses);
    }
    const Ref<ClipPlayer> girl = dolls_.front()->Get<ClipPlayer>();
    // With no clip state to read, the time stays 0.
    if (const ClipState* state = girl->Find(girl->CurrentClip())) frame.girlTime = state->time;
    frame.stage += curtain_->Get<Animator>()->CurrentState() + " ";
    tree(*curtain_, frame.places);
    place(*camera_, frame.places);
    // Not sorted, unlike the trees above: the names are joined in the order of the children, so
    // both stages must list their effects alike. An effect shows if its particles or sound play
    // or, for a light, if its scale is above 0.
    for (const Ref<Node>& effect : effects_->Children()) {
      const Ref<PlayDanceParticleEffectView> particles = effect->Get<PlayDanceParticleEffectView>();
      const Ref<AudioSource> sound = effect->GetInChildren<AudioSource>();
      if ((particles && particles->IsPlaying()) || (sound && sound->IsPlaying()) ||
          (effect->name.starts_with("Light_Effect_") && effect->LocalScale().x > 0))
        frame.stage += effect->name + " ";
      // A light's first child is followed even while the light is off, so its movement has to
      // agree all the time and not only when it can be seen.
      if (effect->name.starts_with("Light_Effect_")) place(*effect->Child(0), frame.places);
    }
    return frame;
  }

 private:
  Ref<Node> stage_, camera_, curtain_, effects_;
  std::vector<Ref<Node>> dolls_;
};

TEST_F(ShowReplayTest, AReplayShowsWhatItsPerformanceShowedFrameForFrame) {
  EnterShow();
  Design();
  auto& data = Get<GameData>();
  // The five slots get moves 0, 3, 6, 1 and 4, and only the third is sent with true as its last
  // argument, so both values of it are performed and replayed.
  for (int slot = 0; slot < 5; ++slot) data.initDanceListItemSignal.Dispatch(slot, nullptr, (slot * 3) % 8, slot == 2);
  data.checkDesignDanceOverSignal.Dispatch();
  RunSeconds(1.5);
  // Tapped within a frame, as the replay starts within one.
  Tap("SwitchToPlayDance");

  // Effects are kept to the tenth of a second, so each is fired on the frame on which the clock turns, just after it.
  const StageWatcher live(Node::Find("/Environment"), Node::Find("/Main Camera"),
                          Node::Find("MainCharacter_Parent/MainCharacter"),
                          Node::Find("BoyCharacter_Parent/BoyCharacter"));
  std::vector<StageFrame> performed;
  // Times are in tenths of a second, so 40 is 4.0 s into the show. They must rise, because only
  // the next tap in the list is ever waited for.
  const std::vector<std::pair<int, std::string>> taps = {
      {40, "Sound_Bells"}, {95, "Particle_Hearts"}, {150, "Light_Effect_Gold"}, {230, "Light_Effect_Pink"}};
  auto tap = taps.begin();
  ASSERT_TRUE(live.Started());
  // One look for each frame, taken before the frame runs, so the first entry is the one on which
  // the curtain begins to open. The replay below is read in the same order. The limit of 7,200
  // frames is two minutes at 60 a second.
  while (data.curDanceStep == DanceStep::PlayDance || performed.size() < 60) {
    Frame::Once(Phase::Tweens, [&] {
      if (tap == taps.end() || data.curTimeIndex != tap->first) return;
      data.curDanceItemSelectSignal.Dispatch(DanceStep::PlayDance, tap->second);
      ++tap;
    });
    performed.push_back(live.Look());
    RunFrames();
    ASSERT_LT(performed.size(), 120u * 60);
  }
  // A tap fires only when the clock shows exactly its tenth. If one had been passed over, it and
  // all later ones would still be waiting here.
  ASSERT_EQ(tap, taps.end());
  // Copied now, since the list is opened on the map, after the show's scene has been left.
  const std::string showName = data.curRecordVideoData->showName;
  ASSERT_TRUE(RunUntil([&] { return data.curDanceStep == DanceStep::Finished; }, 5));

  OpenList();
  Play(showName);
  const Ref<Node> stage = Node::Find("environmentParent_New");
  ASSERT_TRUE(stage);
  const StageWatcher replay(stage, stage->FindChild("ShowRecordCamera(Clone)"),
                            Node::Find("GirlCharacter_Parent/MainCharacter"), Node::Find("ReplayBoyCharacter"));
  ASSERT_TRUE(RunUntil([&] { return replay.Started(); }, 10));
  // Until the curtain has opened, each doll is somewhere in her idle, as the designer left her; from the frame on
  // which both start it again, and once its fade of 0.1 s is over, they move alike.
  std::optional<size_t> together;
  // The stage, curtain, camera and lights are compared from frame 0. The dolls join in six frames
  // after the girl's clip times first agree, 0.1 s at 60 frames a second: in step at frame 90,
  // compared from 96. That agreement must come within 300 frames.
  for (size_t frame = 0; frame < performed.size(); ++frame) {
    const StageFrame replayed = replay.Look();
    if (!together && std::abs(replayed.girlTime - performed[frame].girlTime) < 1e-4f) together = frame;
    ASSERT_TRUE(together || frame < 5 * 60);
    ASSERT_TRUE(replayed.Matches(performed[frame], together && frame >= *together + 6))
        << "frame " << frame << " of " << performed.size() << performed[frame].Difference(replayed);
    // Run after the comparison, so that frame n of the replay is always held against frame n of
    // the performance.
    RunFrames();
  }
  Press("VideoBack");
  EXPECT_TRUE(RunUntil(IsClear, 5));
}

}  // namespace
}  // namespace nuvo
