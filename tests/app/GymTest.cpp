#include <optional>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "game/flow/GestureSignals.h"
#include "game/rewards/RewardSignals.h"
#include "minigames/stage/gym/GameJumpTrainingView.h"
#include "minigames/stage/gym/GameRotateTrainingView.h"
#include "minigames/stage/gym/GameTrainingSceneManager.h"
#include "minigames/stage/gym/TrainingFrame.h"
#include "minigames/stage/gym/TrainingSignals.h"
#include "presentation/widgets/ButtonSignals.h"
#include "tests/app/GameCoreTest.h"

namespace nuvo {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

/// A frame step of a table's row, by name.
struct Row {
  const char* name;
  FrameSteps frames;
};

class GymTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    Get<GenerateTraningStarSignal>().Listen(nullptr, [this](int value) { coins.push_back(value); });
    Get<TimeOutSignal>().Listen(nullptr, [this] { ++timeOuts; });
  }

  void Enter() {
    GoTo(GameSceneId::Gym);
    ASSERT_TRUE(RunUntilShown("TrainingSelectPrefab(Clone)/Panel/Jumping"));
  }
  /// A later run: no first-time hints.
  void EnterHintless() {
    GameRecordStateModel& record = Get<GameRecordStateModel>();
    record.firstTrainingJumpingTipShowed = true;
    record.firstTrainingRotateTipShowed = true;
    record.firstTrainingRorateBreakTipShowed = true;
    Enter();
  }
  static void Choose(const std::string& name) { Get<GameCommonNameButtonSignal>().Dispatch(name); }
  /// A tap between frames, pressed as the next frame begins.
  static void TapAnywhere() { Get<TapGestureSignal>().Dispatch({.pressTime = Time::Exact()}); }
  /// Chooses the skipping by its card, as a child does; the choice goes, and with it the popup that holds back taps.
  void TapJumpingCard() { Tap("TrainingSelectPrefab(Clone)/Panel/Jumping"); }
  /// A tap by the mouse on the floor beside her, which is known only when it lifts, in the frame after the press.
  void TapTheFloor() {
    Press({float(Screen::Width()) / 2, float(Screen::Height()) * 0.4f});
    Release();
  }
  static void Swipe(SwipeDirection direction) { Get<SwipeGestureSignal>().Dispatch({.direction = direction}); }

  static GameJumpTrainingView& Jump() { return *Node::Find("/Jumping")->Get<GameJumpTrainingView>(); }
  static GameRotateTrainingView& Spin() { return *Node::Find("/Spinning")->Get<GameRotateTrainingView>(); }
  static GameTimingTrainingView& Clock() { return *Node::Find("/Canvas/Clock")->Get<GameTimingTrainingView>(); }
  static ClipPlayer& Rope() { return *Node::Find("/Rope")->Get<ClipPlayer>(); }
  static ClipState& Swing() { return *Rope().Find("rope02"); }
  static Animator& Girl() { return *Node::Find("MainCharacter")->Get<Animator>(); }
  static std::string Count() { return Node::Find("Counter/Count")->Get<Label>()->text; }

  /// Into the first swing of "rope02", which has just begun.
  void StartJumping() {
    Choose("Training_Jumping");
    RunSeconds(3 + 1.4 + 0.1);
    ASSERT_EQ(Rope().CurrentClip(), "rope02");
  }
  /// Jumps as a swing begins, so that she is in the air when it passes under her feet, and lets it go by.
  void ClearSwing() {
    TapAnywhere();
    ASSERT_TRUE(RunUntil([] { return Swing().NormalizedTime() > 0.45f; }, 1.2));
  }
  /// A tap would make her jump, and the rope is due under her feet within half a second: soon enough for the jump to
  /// carry her over it. A swing that has just ended starts again at once.
  static bool PassIsNear() {
    if (Rope().CurrentClip() != "rope02" || !Jump().CanJump()) return false;
    const float time = Swing().time, length = Swing().Length(), pass = 0.32f * length;
    return (time < pass ? pass - time : length - time + pass) < 0.5f;
  }
  int GaveUp() const {
    return int(std::ranges::count_if(logged, [](const std::string& line) { return line.starts_with("gave up"); }));
  }

  std::vector<int> coins;
  int timeOuts = 0;
};

TEST_F(GymTest, EnteringEmptiesTheSchoolsBarAndOffersTheTwoExercises) {
  Get<GameData>().SetSceneValue(GameSceneId::School, 60);
  Enter();
  EXPECT_EQ(Get<GameData>().GetSceneValue(GameSceneId::School), 0);
  EXPECT_EQ(Get<GameData>().currentSceneId, GameSceneId::Gym);
  EXPECT_EQ(Girl().CurrentState(), "Base Layer.Idle");
  EXPECT_FALSE(Node::Find("/Rope"));
}

TEST_F(GymTest, TheClockRunsOutAfterItsTimeAndAHoldCountsTheSecondThatRuns) {
  Enter();
  Get<StartTimingSignal>().Dispatch();
  RunSeconds(1.4);
  Get<PauseTimeSignal>().Dispatch(true);
  RunSeconds(0.7);
  EXPECT_EQ(Clock().Elapsed(), 2);
  RunSeconds(5);
  EXPECT_EQ(Clock().Elapsed(), 2);
  Get<PauseTimeSignal>().Dispatch(false);
  RunSeconds(0.9);
  EXPECT_EQ(Clock().Elapsed(), 2);
  RunSeconds(0.2);
  EXPECT_EQ(Clock().Elapsed(), 3);

  Get<StartTimingSignal>().Dispatch();
  RunSeconds(29.9);
  EXPECT_EQ(timeOuts, 0);
  RunSeconds(0.2);
  EXPECT_EQ(timeOuts, 1);
  RunSeconds(1);
  EXPECT_TRUE(Node::Find("TimeOut/Ribbon"));
}

// Each second of the game's time counts, several in a long frame, where a wait of a second at a time would draw a run
// out by the rest of each frame that ends one.
TEST_F(GymTest, ARunLastsItsThirtySecondsAtAnyFrameStep) {
  Enter();
  for (const auto& [name, frames] :
       {std::pair{"1/60 s", FrameSteps(Engine::kFrameSeconds)}, std::pair{"0.3 s", FrameSteps(0.3)},
        std::pair{"1/3 s", FrameSteps(1.0 / 3)}, std::pair{"uneven", FrameSteps::Irregular(12)}}) {
    SCOPED_TRACE(name);
    steps = frames;
    timeOuts = 0;
    Get<StartTimingSignal>().Dispatch();
    const double began = Time::Exact();
    ASSERT_TRUE(RunUntil([this] { return timeOuts == 1; }, 60));
    // Game time, which a hitch clamps to a third of a second a frame.
    EXPECT_NEAR(Time::Exact() - began, 30, 1.0 / 3);
  }
}

TEST_F(GymTest, TheFinishPanelOffersTheExerciseAgainAndTheOtherOne) {
  Enter();
  for (const auto& [type, again, other] : std::vector<std::tuple<TrainingGameType, std::string, std::string>>{
           {TrainingGameType::Jumping, "JumpingAgain", "Rotate"},
           {TrainingGameType::Rotate, "RotateAgain", "Jumping"}}) {
    Get<SetTrainingTypeSignal>().Dispatch(type);
    Get<TimeOutSignal>().Dispatch();
    RunSeconds(1.9);
    EXPECT_FALSE(Node::Find("TrainingFinishedPrefab(Clone)"));
    ASSERT_TRUE(RunUntilShown("TrainingFinishedPrefab(Clone)/Panel/" + again, 0.5));
    const Ref<Node> panel = Node::Find("TrainingFinishedPrefab(Clone)/Panel");
    int shown = 0;
    for (const char* card : {"JumpingAgain", "RotateAgain", "Jumping", "Rotate"})
      shown += panel->FindChild(card)->IsActiveSelf();
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(panel->FindChild(other)->IsActiveSelf());
    Tap("TrainingFinishedPrefab(Clone)/Panel/" + again);
    ASSERT_TRUE(RunUntil([] { return !Node::Find("TrainingFinishedPrefab(Clone)"); }, 2));
    EXPECT_TRUE(type == TrainingGameType::Jumping ? Jump().IsSelected() : Spin().IsSelected());
  }
}

// However long the hint waits, the rope waits with it: the bound of the swing's wait stands still while it is held.
// The tap that ends the hold comes a frame after its press, while the swing was still held: her jump goes with the
// swing.
TEST_F(GymTest, TheFirstRunHoldsTheRopeAndTheClockUntilATap) {
  for (const double step : {Engine::kFrameSeconds, 0.25, 1.0 / 3}) {
    SCOPED_TRACE(step);
    steps = FrameSteps(step);
    Get<GameRecordStateModel>().firstTrainingJumpingTipShowed = false;
    logged.clear();
    Enter();
    TapJumpingCard();
    RunSeconds(3 + 1.7);
    EXPECT_EQ(Swing().speed, 0);
    EXPECT_TRUE(Node::Find("JumpTip"));
    // The hold came 1.6 seconds into the clock's run, so its second second still counts.
    RunSeconds(0.5);
    EXPECT_EQ(Clock().Elapsed(), 2);
    const float held = Swing().time;
    RunSeconds(10);
    EXPECT_EQ(Clock().Elapsed(), 2);
    EXPECT_TRUE(Rope().IsPlaying("rope02") && Swing().time == held);
    EXPECT_EQ(GaveUp(), 0);
    TapTheFloor();
    EXPECT_EQ(Swing().speed, 1);
    EXPECT_FALSE(Node::Find("JumpTip"));
    EXPECT_TRUE(Jump().IsJumping());
    EXPECT_TRUE(Get<GameRecordStateModel>().firstTrainingJumpingTipShowed);
    // The tap's jump clears the swing that the hint held.
    ASSERT_TRUE(RunUntil([] { return Count() == "1"; }, 1.5));
    GoTo(GameSceneId::Map);
  }
}

// The rope passes under her feet in 48 ms of its 1.2 s turn, which a long frame steps over: she is caught by the way
// that the swing went since the last frame, so that she scores by jumping and trips without, at any frame step.
TEST_F(GymTest, SheClearsTheRopeOnlyByJumpingAtAnyFrameStep) {
  for (const auto& [name, frames] : {Row{"1/60 s", FrameSteps(Engine::kFrameSeconds)}, Row{"0.05 s", FrameSteps(0.05)},
                                     Row{"0.1 s", FrameSteps(0.1)}, Row{"0.2 s", FrameSteps(0.2)},
                                     Row{"0.25 s", FrameSteps(0.25)}, Row{"uneven", FrameSteps::Irregular(35)}}) {
    SCOPED_TRACE(name);
    steps = frames;
    Get<GameRecordStateModel>().ropeJumpSceneTimes = 4;
    EnterHintless();
    coins.clear();
    Choose("Training_Jumping");
    for (int cleared = 1; cleared <= 3; ++cleared) {
      ASSERT_TRUE(RunUntil(PassIsNear, cleared == 1 ? 6 : 2));
      TapAnywhere();
      ASSERT_TRUE(RunUntil([&] { return Count() == std::to_string(cleared); }, 3));
    }
    // Left alone, she trips at every swing and scores no more.
    ASSERT_TRUE(RunUntil([] { return Jump().IsFalling(); }, 1.5));
    RunSeconds(8);
    EXPECT_EQ(Count(), "3");
    EXPECT_THAT(coins, ElementsAre(5, 5, 5));
    GoTo(GameSceneId::Map);
  }
}

// The rope swings on the game's clock and a jump lasts as long at any step, so taps at the same moments of the game's
// time clear the same swings, however long the frames: the next swing starts where the last one's frame left off.
TEST_F(GymTest, TapsInTheRopesBeatClearEverySwingAtAnyFrameStep) {
  for (const auto& [name, frames] :
       {Row{"1/60 s", FrameSteps(Engine::kFrameSeconds)}, Row{"0.1 s", FrameSteps(0.1)},
        Row{"0.25 s", FrameSteps(0.25)}, Row{"1/3 s", FrameSteps(1.0 / 3)}, Row{"uneven", FrameSteps::Irregular(35)},
        Row{"uneven 2", FrameSteps::Irregular(68)}}) {
    SCOPED_TRACE(name);
    steps = frames;
    // A late visit, whose small coins bring no gift.
    Get<GameRecordStateModel>().ropeJumpSceneTimes = 4;
    EnterHintless();
    TapJumpingCard();
    ASSERT_TRUE(RunUntil([] { return Rope().IsPlaying("rope02"); }, 6));
    const double firstSwing = Time::Exact() - Swing().time, length = Swing().Length();
    for (int swing = 0; swing < 12; ++swing) {
      // A third of a second before the rope comes under her feet, or as the first frame after that begins.
      const double tap = firstSwing + swing * length + 0.05;
      while (Time::Exact() < tap) RunFrames(1);
      TapTheFloor();
    }
    RunSeconds(1);
    EXPECT_EQ(Count(), "12");
    GoTo(GameSceneId::Map);
  }
}

// She jumps from the press, which comes a frame before the tap is known.
TEST_F(GymTest, AJumpHoldsHerUpAsLongAtAnyFrameStep) {
  for (const auto& [name, frames] :
       {std::pair{"1/60 s", FrameSteps(Engine::kFrameSeconds)}, std::pair{"0.3 s", FrameSteps(0.3)},
        std::pair{"1/3 s", FrameSteps(1.0 / 3)}, std::pair{"uneven", FrameSteps::Irregular(3)}}) {
    SCOPED_TRACE(name);
    steps = FrameSteps(Engine::kFrameSeconds);
    Get<GameRecordStateModel>().ropeJumpSceneTimes = 4;
    EnterHintless();
    TapJumpingCard();
    ASSERT_TRUE(RunUntil([] { return Rope().IsPlaying("rope02"); }, 6));
    TapAnywhere();
    // Off again 0.8 s before the next swing passes under her feet, she is down before it comes, whatever the frames.
    ASSERT_TRUE(RunUntil([] { return Swing().time >= Swing().Length() + 0.32f * Swing().Length() - 0.8f; }, 2));
    ASSERT_TRUE(Jump().CanJump());
    steps = frames;
    TapTheFloor();
    RunSeconds(1.2);
    EXPECT_EQ(Count(), "1");
    EXPECT_TRUE(Jump().IsFalling());
    GoTo(GameSceneId::Map);
  }
}

TEST_F(GymTest, ASecondTapDuringAJumpStartsNoOtherJump) {
  EnterHintless();
  StartJumping();
  TapAnywhere();
  RunSeconds(0.3);
  TapAnywhere();
  RunSeconds(0.55);
  EXPECT_FALSE(Jump().IsJumping());
}

TEST_F(GymTest, EachClearedSwingScoresOnceAndPaysByTheVisit) {
  for (const auto& [visit, value] : std::vector<std::pair<int, int>>{{1, 20}, {2, 17}, {3, 9}, {4, 5}, {9, 5}}) {
    Get<GameRecordStateModel>().ropeJumpSceneTimes = visit;
    EnterHintless();
    coins.clear();
    StartJumping();
    ClearSwing();
    RunFrames(20);
    EXPECT_EQ(Count(), "1") << visit;
    EXPECT_THAT(coins, ElementsAre(value)) << visit;
    GoTo(GameSceneId::Map);
  }
}

TEST_F(GymTest, ASwingThatFindsHerOnTheGroundTripsHerAndTheRopeStartsAgain) {
  EnterHintless();
  StartJumping();
  ClearSwing();
  ASSERT_TRUE(RunUntil([] { return Jump().IsFalling(); }, 1.3));
  EXPECT_EQ(Rope().CurrentClip(), "rope03");
  EXPECT_EQ(Count(), "1");
  ASSERT_TRUE(RunUntil([] { return Girl().CurrentState() == "Base Layer.Jump_Fall"; }, 0.5));
  ASSERT_TRUE(RunUntil([] { return !Jump().IsFalling(); }, 3));
  EXPECT_EQ(Rope().CurrentClip(), "rope01");
  EXPECT_EQ(Count(), "1");
}

TEST_F(GymTest, ATimeOutLetsTheSwingPlayToItsEndAndThenPutsTheRopeAway) {
  EnterHintless();
  StartJumping();
  TapAnywhere();
  Get<TimeOutSignal>().Dispatch();
  EXPECT_TRUE(Jump().IsTimeUp());
  RunSeconds(0.9);
  EXPECT_TRUE(Node::Find("/Rope"));
  EXPECT_EQ(Count(), "0");
  ASSERT_TRUE(RunUntil([] { return !Node::Find("/Rope"); }, 0.5));
  EXPECT_FALSE(Jump().IsJumping());
}

// The exercise may be left in the frame in which a jump begins: the jump must not go on to ask the girl's animator,
// which the exercise has let go of. The fall takes the same steps.
TEST_F(GymTest, LeavingAnExerciseAsAJumpBeginsEndsTheJump) {
  EnterHintless();
  StartJumping();
  TapAnywhere();
  Choose("Training_Rotate");
  RunSeconds(1);
  EXPECT_FALSE(Jump().IsJumping());
  Choose("Training_Jumping");
  RunSeconds(3 + 1.4 + 0.1);
  TapAnywhere();
  EXPECT_TRUE(Jump().IsJumping());
}

TEST_F(GymTest, OnlyLeftSwipesSpinHerAndEveryThirdTurnPays) {
  EnterHintless();
  Choose("Training_Close");
  RunSeconds(3.5);
  EXPECT_FALSE(Spin().IsSelected());
  Choose("Training_Rotate");
  RunSeconds(3.1);
  for (const auto direction : {SwipeDirection::Right, SwipeDirection::Up, SwipeDirection::Down}) Swipe(direction);
  RunFrames(3);
  EXPECT_EQ(Girl().CurrentState(), "Base Layer.Idle");
  Swipe(SwipeDirection::LowerLeftDiagonal);
  RunFrames(3);
  EXPECT_EQ(Girl().CurrentState(), "Base Layer.Rotate_Start");
  RunSeconds(6);
  EXPECT_EQ(Girl().CurrentState(), "Base Layer.Rotate");
  const int turns = std::stoi(Count());
  EXPECT_GE(turns, 6);
  EXPECT_EQ(int(coins.size()), turns / 3);
  EXPECT_THAT(coins, Each(20));
}

// A turn takes 0.8 s or less, and a long frame steps over the yaws at which it is counted: the turns are counted by
// the way her yaw went since the last frame, so that the same swipes count as many turns at any frame step. Each of
// her changes of state may begin up to a frame later on long frames, which may cost her a turn or two.
TEST_F(GymTest, TheSameSwipesCountAsManyTurnsAtAnyFrameStep) {
  std::optional<int> onShortFrames;
  for (const double step : {Engine::kFrameSeconds, 0.1, 0.2, 0.25, 1.0 / 3}) {
    SCOPED_TRACE(step);
    steps = FrameSteps(step);
    EnterHintless();
    Choose("Training_Rotate");
    RunSeconds(3.1);
    Swipe(SwipeDirection::Left);
    RunSeconds(3);
    Swipe(SwipeDirection::Left);
    RunSeconds(6);
    const int turns = std::stoi(Count());
    if (!onShortFrames) onShortFrames = turns;
    EXPECT_GE(turns, 10);
    EXPECT_NEAR(turns, *onShortFrames, 2);
    GoTo(GameSceneId::Map);
  }
}

TEST_F(GymTest, ASpinLeftAloneBreaksOffAndTheHintComesBackOnce) {
  Get<GameRecordStateModel>().firstTrainingRotateTipShowed = true;
  Enter();
  Choose("Training_Rotate");
  RunSeconds(3.1);
  Swipe(SwipeDirection::Left);
  ASSERT_TRUE(RunUntil([] { return Girl().CurrentState() == "Base Layer.Rotate_Break"; }, 16));
  ASSERT_TRUE(RunUntil([] { return Node::Find("SpinTip") != nullptr; }, 3));
  EXPECT_TRUE(Get<GameRecordStateModel>().firstTrainingRorateBreakTipShowed);
  Swipe(SwipeDirection::Left);
  EXPECT_FALSE(Node::Find("SpinTip"));
}

TEST_F(GymTest, TheTimeOutEndsASpinWithItsLastPose) {
  EnterHintless();
  Choose("Training_Rotate");
  RunSeconds(3.1);
  Swipe(SwipeDirection::Left);
  RunSeconds(2);
  Get<TimeOutSignal>().Dispatch();
  EXPECT_TRUE(Spin().IsTimeUp());
  ASSERT_TRUE(RunUntil([] { return Girl().CurrentState() == "Base Layer.Rotate_End"; }, 1));
  EXPECT_EQ(Girl().speed, 1);
  ASSERT_TRUE(RunUntil([] { return Girl().CurrentState() == "Base Layer.Idle"; }, 3));
}

// Until a school date has been finished its list of what went well is empty; the gift then pays nothing for it.
TEST_F(GymTest, TheGiftIsTheSchoolsAndPaysNothingBeforeAnyDate) {
  Get<GameRecordStateModel>().ropeJumpSceneTimes = 1;
  EnterHintless();
  ASSERT_THAT(Get<GameData>().listSchoolOverCategory, IsEmpty());
  StartJumping();
  Get<GoldMoveFinishSignal>().Dispatch(100);
  ASSERT_TRUE(RunUntilShown("Gift_Bg", 5));
  EXPECT_TRUE(Jump().IsTimeUp());
  EXPECT_EQ(Get<GameData>().CurSceneScore, 0);
  EXPECT_THAT(Get<GameData>().sceneIdList, ElementsAre(GameSceneId::School, GameSceneId::School));
  // The clock holds once its running second is over; no finish panel comes.
  RunSeconds(1);
  const int elapsed = Clock().Elapsed();
  RunSeconds(4);
  EXPECT_EQ(Clock().Elapsed(), elapsed);
  EXPECT_FALSE(Node::Find("TrainingFinishedPrefab(Clone)"));
}

// The gym leaves the school's bar as it was; the school date empties it again when it begins.
TEST_F(GymTest, LeavingTheGymKeepsTheSchoolsProgress) {
  EnterHintless();
  Get<GameData>().SetSceneValue(GameSceneId::School, 80);
  GoTo(GameSceneId::Map);
  EXPECT_EQ(Get<GameData>().GetSceneValue(GameSceneId::School), 80);
  Enter();
  EXPECT_EQ(Get<GameData>().GetSceneValue(GameSceneId::School), 0);
}

}  // namespace
}  // namespace nuvo
