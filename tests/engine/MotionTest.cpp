/*
 * Checks tweens, clips and the animator by running frames and reading where a hand node ends up.
 * The wave clip moves the hand's x from 0 to 10 in one second, so x tells directly how much of the
 * clip has played, and an event at its end counts the completed runs. Several tests repeat the
 * same motion with short, long and uneven frames, because results must not depend on the frame
 * length. Others await a motion from a routine and check when the wait ends, or when it gives up
 * with a logged line.
 */
#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/flow/RoutineHost.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

struct ClipEventCounter : Component {
  int count = 0;
  void Ring() { ++count; }
};
// Registering Ring lets a clip's event call it by the name given in JSON.
NUVO_COMPONENT(ClipEventCounter, Ring);

class MotionTest : public EngineTest {
 protected:
  float X() const { return hand->LocalPosition().x; }

  // The doll comes first because the hand's parent chain is built from it. The hand sits below an
  // arm, yet the wave's track finds it by its bare name.
  const Ref<Node> doll = Node::Create("Doll"), hand = Node::Create("Hand", Node::Create("Arm", doll));
  const std::shared_ptr<Clip> wave = Clip::Parse("wave", ParseJson(R"({
      "tracks": {"Hand": {"position": [[0, 0, 0, 0], [1, 10, 0, 0]]}}, "events": [{"time": 1, "method": "Ring"}]})"));
  // Turns the doll itself, as "." stands for the node that plays the clip, and leaves the hand
  // alone.
  const std::shared_ptr<Clip> nod =
      Clip::Parse("nod", ParseJson(R"({"tracks": {".": {"rotation": [[0, 0], [1, 90]]}}})"));
};

TEST_F(MotionTest, ATweenEndsExactlyOnItsTargetWithEveryEase) {
  for (int ease = 0; ease <= int(Ease::Step); ++ease) {
    // A new target for each ease makes every tween really move, and the exact comparison below
    // demands the target itself, not a sum that comes near it.
    const float target = 0.37f * float(ease + 1);
    bool completed = false;
    MoveLocalTo(hand, {target, 0, 0}, 0.25f, Ease(ease)).Delay(0.25f).OnComplete([&] { completed = true; });
    // Delay and duration make 0.5 s, which is 30 frames at the default step: the 29th must not
    // complete the tween, the 30th must.
    RunFrames(29);
    EXPECT_FALSE(completed);
    RunFrames(1);
    EXPECT_TRUE(completed && X() == target) << EnumName(Ease(ease));
  }
}

TEST_F(MotionTest, TheLaterTweenWinsAndPingPongComesHome) {
  MoveLocalTo(hand, {100, 0, 0}, 5);
  ScaleTo(hand, Vec3(3), 1);
  // Takes x over from the tween to 100, while the scale tween drives another property and goes on.
  // Forward takes one second from 2 to 8, so at 1.5 s it is half way back, at 5, and at 3 s it
  // rests at 2.
  MoveAxisTo(hand, Space::Local, Axis::X, 8, 1).From(2.f).PingPong(1);
  RunSeconds(1.5);
  EXPECT_NEAR(X(), 5, 1e-3);
  RunSeconds(1.5);
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(hand->LocalScale(), Vec3(3));
}

TEST_F(MotionTest, TweensTurnTheShortWayHeedTheTimeScaleAndDieWithTheirNode) {
  Time::SetScale(0);
  MoveLocalTo(hand, Vec3(1), 1).OnComplete([] { FAIL(); });
  // The short way from 0 to 340 is 20 degrees backwards, so half way reads as 350 and not 170.
  // Being unscaled, it moves although the time scale is 0.
  RotateTo(hand, Space::Local, {0, 0, 340}, 1).Unscaled();
  RunSeconds(0.5);
  EXPECT_EQ(X(), 0);
  EXPECT_NEAR(hand->LocalEuler().z, 350, 1e-2);
  Time::SetScale(1);
  // Destroys the hand along with its parent. Its move would now have time to finish, and the
  // callback fails the test if it does.
  doll->Destroy();
  RunSeconds(2);
}

TEST_F(MotionTest, ATweenOutlivesTheRoutineThatBeganItAndIsCancelledByItsNode) {
  {
    RoutineHost host;
    // The body runs up to its first wait inside Run, so the tween has begun before the host is
    // destroyed at the end of the block.
    host.Run([this]() -> Routine {
      MoveLocalTo(hand, {10, 0, 0}, 1);
      co_await NextFrame();
    });
  }
  ScaleTo(doll, Vec3(2), 1);
  RunSeconds(0.5);
  // Stops the doll's scaling at 1.5, half way from 1 to 2. The hand's tween belongs to another
  // node and still reaches 10.
  CancelTweens(doll.Get());
  EXPECT_FALSE(IsTweening(doll.Get()));
  RunSeconds(1);
  EXPECT_EQ(X(), 10);
  EXPECT_NEAR(doll->LocalScale().x, 1.5, 1e-3);
}

TEST_F(MotionTest, AOnceClipHoldsItsPoseAndALoopRepeatsItsEvents) {
  const Ref<ClipEventCounter> events = doll->Add<ClipEventCounter>();
  const Ref<ClipPlayer> player = doll->Add<ClipPlayer>();
  player->clips = {wave};
  EXPECT_FALSE(player->Play("missing"));
  EXPECT_TRUE(player->Play("wave") && player->IsPlaying());
  RunSeconds(2);
  // A finished clip goes back to time 0 but leaves the pose it ended on.
  EXPECT_TRUE(!player->IsPlaying() && X() == 10 && player->Find("wave")->NormalizedTime() == 0 && events->count == 1);
  player->wrapMode = WrapMode::Loop;
  player->Find("wave")->speed = 2;
  player->Play("wave");
  // At speed 2 this is 2.5 lengths: two more events, and the hand half way through the third
  // round.
  RunSeconds(1.25);
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_EQ(events->count, 3);
}

TEST_F(MotionTest, AClipsFirstRunEndsAtItsLengthWithEveryWrapAndFrameStep) {
  const Ref<ClipEventCounter> events = doll->Add<ClipEventCounter>();
  const Ref<ClipPlayer> player = doll->Add<ClipPlayer>();
  player->clips = {wave};
  for (const WrapMode wrap : {WrapMode::Once, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever}) {
    for (const uint32_t seed : {0u, 1u, 2u, 3u, 4u}) {
      SCOPED_TRACE(fmt::format("{} seed {}", EnumName(wrap), seed));
      // Seed 0 stands for even steps of 0.1 s; the others give uneven ones.
      steps = seed == 0 ? FrameSteps(0.1) : FrameSteps::Irregular(seed);
      player->Stop();
      player->wrapMode = wrap;
      events->count = 0;
      player->Play("wave");
      double played = 0, last = 0;
      while (player->IsOnFirstRun("wave")) {
        RunFrame();
        played += last = Time::Delta();
      }
      EXPECT_GE(played, 1 - 1e-5);
      // Without its last frame the run was still short of the length, so it ended on the first
      // frame that reached it. The small tolerance above allows for rounding in the sum of the
      // steps.
      EXPECT_LT(played - last, 1);
      EXPECT_EQ(events->count, 1);
      // Of the four wraps only Once stops by itself; the others still play after their first run.
      EXPECT_EQ(player->IsPlaying("wave"), wrap != WrapMode::Once);
    }
  }
}

TEST_F(MotionTest, ALoopRingsEachTimeItComesRoundHoweverLongTheFrames) {
  const Ref<ClipEventCounter> events = doll->Add<ClipEventCounter>();
  const Ref<ClipPlayer> player = doll->Add<ClipPlayer>();
  player->clips = {wave};
  player->wrapMode = WrapMode::Loop;
  // A round now lasts 0.1 s, so 1.2 s hold 12 rounds. A frame of 0.3 s spans three of them and has
  // to ring three times.
  player->Find("wave")->speed = 10;
  for (const double step : {1.0 / 60, 0.05, 0.3}) {
    SCOPED_TRACE(step);
    steps = FrameSteps(step);
    player->Stop();
    events->count = 0;
    player->Play("wave");
    RunSeconds(1.2);
    EXPECT_EQ(events->count, 12);
  }
}

TEST_F(MotionTest, OnceClipsPlayedOneAfterAnotherKeepTheirBeatHoweverLongTheFrames) {
  const Ref<ClipEventCounter> events = doll->Add<ClipEventCounter>();
  const Ref<ClipPlayer> player = doll->Add<ClipPlayer>();
  player->clips = {wave};
  for (const auto& [name, frames] : {std::pair{"1/60 s", FrameSteps(1.0 / 60)}, std::pair{"0.3 s", FrameSteps(0.3)},
                                     std::pair{"uneven", FrameSteps::Irregular(7)}}) {
    SCOPED_TRACE(name);
    steps = frames;
    player->Stop();
    events->count = 0;
    player->Play("wave");
    double played = 0;
    while (played < 9.5) {
      // As a routine that waits for the end does: in the frame after.
      if (!player->IsPlaying()) player->PlayNext("wave");
      RunFrame();
      played += Time::Delta();
    }
    EXPECT_EQ(events->count, 9);
    EXPECT_NEAR(X(), 10 * (played - 9), 1e-3);
  }
}

TEST_F(MotionTest, AwaitingAClipOrATweenEndsWithItOrGivesUpPastItsLengthAndAMargin) {
  const Ref<ClipPlayer> player = doll->Add<ClipPlayer>();
  player->clips = {wave};
  RoutineHost host;
  struct Case {
    WrapMode wrap;
    float speed;
    double seconds;
    std::string warning;
  };
  // The limit is the clip's length at its speed plus a margin of 2 s: 1 + 2 gives 3, and at speed
  // 2 it is 0.5 + 2. A loop never ends by itself and runs into it, while ClampForever counts as
  // ended once it reaches its last pose.
  for (const auto& [wrap, speed, seconds, warning] : {
           Case{WrapMode::Once, 1, 1, ""},
           Case{WrapMode::Loop, 1, 3, "gave up waiting for the clip wave of Doll after 3 s"},
           Case{WrapMode::Loop, 2, 2.5, "gave up waiting for the clip wave of Doll after 2.5 s"},
           Case{WrapMode::PingPong, -1, 3, "gave up waiting for the clip wave of Doll after 3 s"},
           Case{WrapMode::ClampForever, 1, 1, ""},
       }) {
    logged.clear();
    player->wrapMode = wrap;
    player->Find("wave")->speed = speed;
    player->Play("wave");
    const double began = Time::Exact();
    // Stays negative if the routine never gets past its wait, which the comparison below then
    // reports.
    double waited = -1;
    host.Run([&]() -> Routine {
      co_await player->End();
      waited = Time::Exact() - began;
    });
    RunSeconds(4);
    player->Stop();
    EXPECT_NEAR(waited, seconds, 0.05) << warning;
    EXPECT_EQ(std::ranges::count(logged, warning), warning.empty() ? 0 : 1) << warning;
  }

  double waited = -1;
  host.Run([&]() -> Routine {
    co_await MoveLocalTo(hand, Vec3(1), 0.5f).Delay(0.5f).Repeat();
    waited = Time::Exact();
  });
  RunSeconds(4);
  // The wait began 4 s ago and lasted 3: delay 0.5, duration 0.5 and the margin of 2.
  EXPECT_NEAR(waited - Time::Exact(), 3 - 4, 0.05);
  EXPECT_EQ(std::ranges::count(logged, "gave up waiting for a tween of Doll/Arm/Hand after 3 s"), 1);
}

// A clip frozen under a hint, or a paused game, waits for the child: its wait may last as long as the hold.
TEST_F(MotionTest, AClipsEndBoundStandsStillWhileTheClipIsHeldOrTheGamePaused) {
  const Ref<ClipPlayer> player = doll->Add<ClipPlayer>();
  player->clips = {wave};
  RoutineHost host;
  // Stops or resumes the clip in one of two ways: through the time scale of the whole game, or
  // through the clip's own speed.
  const auto hold = [&](bool pausesTheGame, float speed) {
    pausesTheGame ? Time::SetScale(speed) : void(player->Find("wave")->speed = speed);
  };
  for (const double step : {1.0 / 60, 0.25}) {
    for (const bool pausesTheGame : {false, true}) {
      SCOPED_TRACE(fmt::format("{} s a frame, {}", step, pausesTheGame ? "the game paused" : "the clip held"));
      steps = FrameSteps(step);
      logged.clear();
      player->Play("wave");
      bool ended = false, waitedOnItsOwnBound = false;
      host.Run([&]() -> Routine {
        co_await player->End();
        ended = true;
      });
      host.Run([&]() -> Routine {
        co_await Until([&] { return !player->IsPlaying("wave"); }, player->EndBound("the wave"));
        waitedOnItsOwnBound = true;
      });
      RunSeconds(0.5);
      hold(pausesTheGame, 0);
      // Far longer than the limit of 3 s, so a limit that kept counting here would have given up.
      RunSeconds(10);
      EXPECT_FALSE(ended || waitedOnItsOwnBound);
      hold(pausesTheGame, 1);
      RunSeconds(0.25);
      EXPECT_FALSE(ended || waitedOnItsOwnBound);
      // Half a second before the hold, a quarter after it and this half make 1.25 s of play,
      // enough for the clip of one second to end.
      RunSeconds(0.5);
      EXPECT_TRUE(ended && waitedOnItsOwnBound);
      EXPECT_EQ(std::ranges::count_if(logged, [](const std::string& line) { return line.starts_with("gave up"); }), 0);
    }
  }
}

TEST_F(MotionTest, AClipDrivesAnInterfaceNodeAndPassesOverWhatCannotBeTinted) {
  const Ref<Node> panel = Build(R"({"rect": {}, "Image": {}, "children": [{"name": "Bare", "rect": {}}]})");
  const Ref<ClipPlayer> player = panel->Add<ClipPlayer>();
  // Bare has no image to tint, and its alpha and color tracks must not keep the panel's own from
  // playing.
  player->clips = {Clip::Parse("show", ParseJson(R"({"tracks": {
      ".": {"anchoredPosition": [[0, 0, 0], [1, 100, 50]], "alpha": [[0, 1], [1, 0]]},
      "Bare": {"alpha": [[0, 1], [1, 0]], "color": [[0, 1, 1, 1, 1], [1, 0, 0, 0, 0]]}}})"))};
  player->Play("show");
  RunSeconds(0.5);
  EXPECT_LT(glm::distance(panel->GetRect().AnchoredPosition(), Vec2(50, 25)), 1e-2);
  EXPECT_NEAR(panel->Get<Image>()->GetColor().a, 0.5, 1e-2);
}

TEST_F(MotionTest, AFadeStartsFromThePoseAsItIsAndRestsWhatTheNewClipLeavesAlone) {
  const Ref<ClipPlayer> player = doll->Add<ClipPlayer>();
  player->clips = {wave, nod};
  player->Play("wave");
  RunSeconds(0.8);
  player->Stop();
  // Starts from x = 8, where the stopped wave left the hand. The nod has no track for the hand, so
  // it fades towards its rest at 0 and is at 4 half way through.
  player->CrossFade("nod", 0.5f);
  RunSeconds(0.25);
  EXPECT_NEAR(X(), 4, 1e-2);
  RunSeconds(0.5);
  EXPECT_EQ(X(), 0);
}

TEST_F(MotionTest, TheAnimatorFollowsItsParametersAndYieldsToTheClipPlayer) {
  const Ref<Animator> animator = doll->Add<Animator>();
  animator->machine = StateMachine::Parse(ParseJson(R"({"start": "Rest", "states": {
      "Rest": {"transitions": [{"to": "Act", "trigger": "go", "when": {"Ready": true}}]},
      "Act": {"chooseBy": "Blend", "transitions": [{"to": "Rest", "atEnd": true}]}}})"));
  // Blend picks the clip by its place in this list, so 1 means the wave.
  animator->machine->states["Act"].clips = {nod, wave};
  animator->SetFloat("Blend", 1);
  animator->SetTrigger("go");
  RunFrames(2);
  // The trigger alone is not enough while Ready is false, but it is kept and takes effect once
  // Ready is set.
  EXPECT_EQ(animator->CurrentState(), "Rest");
  animator->SetBool("Ready", true);
  // One frame goes to the change of state and 30 to the clip, which brings the wave half way.
  RunFrames(31);
  EXPECT_NEAR(X(), 5, 1e-3);

  const Ref<ClipPlayer> player = doll->Add<ClipPlayer>();
  player->AddClip(nod, "other");
  player->Play("other");
  RunSeconds(2);
  EXPECT_NEAR(X(), 5, 1e-3);
  player->Stop();
  // The animator goes on from where it stood: the wave's second half runs, and Rest has no clip
  // that would move the hand from 10.
  RunSeconds(1);
  EXPECT_EQ(animator->CurrentState(), "Rest");
  EXPECT_EQ(X(), 10);
}

TEST_F(MotionTest, AWaitForAnAnimatorsNextStateIsGivenWhatIsLeftOfItsClip) {
  const Ref<Animator> animator = doll->Add<Animator>();
  animator->machine = StateMachine::Parse(ParseJson(R"({"start": "Act", "states": {
      "Act": {"transitions": [{"to": "Rest", "atEnd": true}]}, "Rest": {}}})"));
  animator->machine->states["Act"].clips = {wave};
  RoutineHost host;
  for (const auto& [speed, state, seconds] :
       std::vector<std::tuple<float, std::string, double>>{{1, "Rest", 0.5}, {2, "Rest", 0.25}, {2, "Never", 2.25}}) {
    animator->speed = speed;
    animator->Play("Act");
    // Plays half of the clip whatever the speed, so 0.5 s are left at speed 1 and 0.25 s at speed
    // 2. The state that never comes costs those 0.25 s and the margin of 2 s.
    RunSeconds(0.5 / speed);
    const double began = Time::Exact();
    double waited = -1;
    host.Run([&]() -> Routine {
      co_await Until([&] { return animator->CurrentState() == state; },
                     {"the state " + state, animator->SecondsLeft() + kBoundMarginSeconds});
      waited = Time::Exact() - began;
    });
    RunSeconds(3);
    EXPECT_NEAR(waited, seconds, 0.1) << state << " at " << speed;
  }
  EXPECT_EQ(std::ranges::count(logged, "gave up waiting for the state Never after 2.25 s"), 1);
}

TEST_F(MotionTest, AFloatParameterLeadsOnlyBeyondItsBound) {
  const Ref<Animator> animator = doll->Add<Animator>();
  animator->machine = StateMachine::Parse(ParseJson(R"({"start": "Spin", "states": {
      "Spin": {"transitions": [{"to": "Stop", "below": {"Speed": 0}}, {"to": "Fast", "above": {"Speed": 1}}]},
      "Fast": {}, "Stop": {}}})"));
  // Both bounds are strict: 0 is not below 0 and 1 is not above 1, so these two values stay in
  // Spin.
  for (const auto& [speed, state] :
       std::vector<std::pair<float, std::string>>{{0, "Spin"}, {1, "Spin"}, {1.5f, "Fast"}}) {
    animator->Play("Spin");
    animator->SetFloat("Speed", speed);
    RunFrames(2);
    EXPECT_EQ(animator->CurrentState(), state) << speed;
  }
  // Stop and Fast lead nowhere, so Spin has to be entered by hand again.
  animator->Play("Spin");
  animator->SetFloat("Speed", -0.1f);
  RunFrames(2);
  EXPECT_EQ(animator->CurrentState(), "Stop");
}

}  // namespace
}  // namespace nuvo
