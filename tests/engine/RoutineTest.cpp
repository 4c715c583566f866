/*
 * Steps a simulated clock frame by frame and checks in which frame, and in what order, routines
 * resume. The routines write what they reach into a shared list as text@frame, or raise a counter,
 * and the tests compare the result once the frames have run. Running a routine takes it to its
 * first wait at once, in frame 0 of a fresh test; its later steps happen inside RunFrames or
 * RunSeconds. A frame lasts a sixtieth of a second unless a test sets other steps.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/flow/Operation.h"
#include "engine/flow/RoutineHost.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

using testing::ElementsAre;

class RoutineTest : public EngineTest {
 protected:
  void Note(std::string_view what) { notes.push_back(fmt::format("{}@{}", what, Time::FrameCount())); }

  // Awaited by another routine this is a nested step of it; handed to the host it is a routine of
  // its own.
  Routine NoteAfter(Wait wait, std::string what) {
    co_await wait;
    Note(what);
  }

  // Counts once before the first wait, so n frames after its start the counter stands at n + 1.
  Routine Count(int* steps) {
    for (;; co_await NextFrame()) ++*steps;
  }

  std::vector<std::string> notes;
  RoutineHost host;
};

TEST_F(RoutineTest, EachKindOfWaitEndsInItsFrame) {
  // Over before anyone waits for it. Waiting for an ended routine still costs a frame, as half@33
  // and finished@34 show.
  const RoutineHandle finished = host.Run(Frames(0));
  const auto load = std::make_shared<Operation>();
  host.Run([&]() -> Routine {
    Note("start");
    co_await NoteAfter(NextFrame(), "nested");
    Note("parent");
    co_await EndOfFrame();
    Note("end");
    // The end of frame 1 is used up by the wait before, so this one lasts until the end of frame
    // 2.
    co_await EndOfFrame();
    Note("next end");
    co_await Seconds(0);
    Note("no seconds");
    co_await Seconds(0.5f);
    Note("half");
    co_await finished;
    Note("finished");
    // Started in frame 34 and two frames long; the waiter goes on in 37, not in 36.
    co_await host.Run(Frames(2));
    Note("other");
    co_await load;
    Note("loaded");
  });
  RunFrames(40);
  load->Finish();
  RunFrames(1);
  EXPECT_THAT(notes, ElementsAre("start@0", "nested@1", "parent@1", "end@1", "next end@2", "no seconds@3", "half@33",
                                 "finished@34", "other@37", "loaded@41"));
}

TEST_F(RoutineTest, ResumeInTheOrderOfTheirLastWaitAndNeverTwiceInAFrame) {
  host.Run([&]() -> Routine {
    co_await NextFrame();
    host.Run(NoteAfter(NextFrame(), "child"));
    co_await NoteAfter(NextFrame(), "first");
  });
  // Has waited since frame 0, the other two since frame 1. All three are due in frame 2, where the
  // oldest wait goes first, and child precedes first because it is started before the outer
  // routine waits again.
  host.Run(NoteAfter(Seconds(2 / 60.f), "second"));
  RunFrames(3);
  EXPECT_THAT(notes, ElementsAre("second@2", "child@2", "first@2"));
}

TEST_F(RoutineTest, AStoppedRoutineFinishesItsStepOnly) {
  // Forty characters exceed the in-place storage of the common string types, so the text lies on
  // the heap. Reading it after StopAll shows that the captures live until the step is over.
  host.Run([&, text = std::string(40, 'x')]() -> Routine {
    co_await NextFrame();
    host.StopAll();
    Note(text.substr(39));
    co_await NoteAfter(NextFrame(), "never");
  });
  RunFrames(3);
  EXPECT_THAT(notes, ElementsAre("x@1"));
}

TEST_F(RoutineTest, ARoutineStopsItselfByHandleOrByName) {
  for (const bool byName : {false, true}) {
    RoutineHandle self;
    self = host.Run(
        [&, byName]() -> Routine {
          // Run returns at this first wait, so self is assigned only by the time the routine goes
          // on.
          co_await NextFrame();
          byName ? host.Stop("self") : self.Stop();
          Note("stopped");
          co_await NextFrame();
          Note("never");
        },
        "self");
    RunFrames(3);
    EXPECT_FALSE(self.IsRunning() || host.IsRunning("self"));
  }
  // The second round starts in frame 3, where the first left the clock, and so stops in frame 4.
  EXPECT_THAT(notes, ElementsAre("stopped@1", "stopped@4"));
}

TEST_F(RoutineTest, EndWithTheirHostButDelayedCallsSurviveDeactivation) {
  const Ref<Node> node = Node::Create("Host");
  const Ref<Component> component = node->Add<Component>();
  int steps = 0;
  component->Run(Count(&steps));
  component->Invoke(0.1f, [&] { Note("call"); });
  component->Invoke(0.1f, [&] { Note("cancelled"); }, "named");
  component->Invoke(1, [&] { Note("too late"); });
  component->CancelInvoke("named");
  node->SetActive(false);
  // Activating the node again does not bring the routine back: steps stays at the 1 counted before
  // its first wait.
  node->SetActive(true);
  // The delay decides which calls are heard: 0.1 s is over in frame 6, while the node is gone
  // before the call due at 1 s.
  node->Destroy(0.5f);
  RunSeconds(2);
  EXPECT_EQ(steps, 1);
  EXPECT_THAT(notes, ElementsAre("call@6"));
}

TEST_F(RoutineTest, AMemberRoutineEndsWithItsObjectWhoeverRunsIt) {
  struct Walker : Tracked {
    Routine Walk(int* steps) {
      for (;; co_await NextFrame()) *steps += stride;
    }
    int stride = 1;
  };
  int steps = 0;
  auto walker = std::make_unique<Walker>();
  const RoutineHandle handle = host.Run(walker->Walk(&steps));
  // The host still holds the routine here. Another step of it would read stride from a destroyed
  // object.
  walker.reset();
  RunFrames(2);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AnExceptionPassesThroughParentsAndEndsOnlyItsRoutine) {
  int steps = 0;
  host.Run([&]() -> Routine {
    // The condition throws when it is asked in frame 1, inside the wait and not in the routine's
    // own body.
    co_await Until([] { return Time::FrameCount() == 1 ? throw std::runtime_error("boom") : false; });
    Note("never");
  });
  host.Run(Count(&steps));
  RunFrames(2);
  EXPECT_EQ(TakeErrors("boom"), 1);
  // Frames 0, 1 and 2: the other routine keeps its turn even in the frame of the exception.
  EXPECT_EQ(steps, 3);
  EXPECT_TRUE(notes.empty());
}

TEST_F(RoutineTest, TimeScaleZeroHoldsOnlyTimedWaits) {
  Time::SetScale(0);
  // Shorter than one frame, so only the halted time keeps it from ending in frame 1.
  host.Run(NoteAfter(Seconds(0.01f), "seconds"));
  host.Run(NoteAfter(NextFrame(), "frame"));
  RunFrames(5);
  Time::SetScale(1);
  RunFrames(1);
  EXPECT_THAT(notes, ElementsAre("frame@1", "seconds@6"));
}

TEST_F(RoutineTest, AClockOfPeriodsHearsEachOnTheFrameThatBringsItWhateverTheFrames) {
  // As period@frame, worked out by hand from the game's time at the end of each frame.
  struct Case {
    double step, period;
    int frames;
    std::vector<std::string> heard;
  };
  for (const auto& [step, period, frames, heard] : std::vector<Case>{
           // Sixty sixtieths make a second in spite of rounding.
           {1.0 / 60, 1, 120, {"1@60", "2@120"}},
           // A frame that brings none hears none: the tenths are over at 0.12, 0.20, 0.32 and 0.40 s.
           {0.04, 0.1, 10, {"1@3", "2@5", "3@8", "4@10"}},
           // One that brings several hears them all, in turn: 0.25, 0.5, 0.75 and 1 s.
           {0.25, 0.1, 4, {"1@1", "2@1", "3@2", "4@2", "5@2", "6@3", "7@3", "8@4", "9@4", "10@4"}},
           // A hitch of a second moves the game's time by a third of one.
           {1, 0.1, 3, {"1@1", "2@1", "3@1", "4@2", "5@2", "6@2", "7@3", "8@3", "9@3", "10@3"}},
       }) {
    steps = FrameSteps(step);
    // The frame count runs on from case to case, so each case counts from its own start.
    const int64_t first = Time::FrameCount();
    std::vector<std::string> counted;
    host.Run(CountPeriods(period,
                          [&](int64_t passed) {
                            counted.push_back(fmt::format("{}@{}", passed, Time::FrameCount() - first));
                            return true;
                          }),
             "clock");
    RunFrames(frames);
    // The clock would otherwise run into the next case and write to this round's list, which is
    // gone by then.
    host.Stop("clock");
    EXPECT_THAT(counted, testing::ElementsAreArray(heard)) << step;
  }
}

TEST_F(RoutineTest, AClockOfPeriodsEndsAtOnceWhenItsListenerSaysSoAndStandsStillInAPause) {
  steps = FrameSteps(0.25);
  host.Run([&]() -> Routine {
    co_await CountPeriods(0.1, [&](int64_t passed) {
      Note(fmt::format("{}", passed));
      return passed < 4;
    });
    Note("over");
  });
  std::vector<int64_t> halves;
  host.Run(CountPeriods(0.5, [&](int64_t) {
    halves.push_back(Time::FrameCount());
    return true;
  }));
  // A period of zero never calls its listener; the expected notes hold nothing of it.
  host.Run(CountPeriods(0, [&](int64_t) {
    Note("a period of nothing");
    return true;
  }));
  RunFrames(2);
  Time::SetScale(0);  // frames 3 to 6 take no time
  RunFrames(4);
  Time::SetScale(1);
  RunFrames(2);
  // The frame that brings the fourth tenth brings the fifth as well, which the ended clock no longer hears.
  EXPECT_THAT(notes, ElementsAre("1@1", "2@1", "3@2", "4@2", "over@2"));
  // Half a second is over in frame 2. Frames 3 to 6 add nothing, and 7 and 8 bring the next half.
  EXPECT_THAT(halves, ElementsAre(2, 8));
}

TEST_F(RoutineTest, AWaitThatDoesNotEndGivesUpPastItsBoundOnItsOwnClockAndSaysWhatItWaitedFor) {
  const auto load = std::make_shared<Operation>();
  // Only the name is set here; the 60 s in the expected message are the operation's own bound.
  load->bound.what = "the scene Nowhere";
  const auto never = [] { return false; };
  // Without a bound a wait goes on for good: this one is neither noted nor logged.
  host.Run(NoteAfter(Wait{Wait::Kind::Condition, 0, never}, "unbounded"));
  host.Run([&]() -> Routine {
    co_await load;
    Note("load");
  });
  host.Run([&]() -> Routine {
    co_await Until(never, {"the curtain", 1});
    Note("curtain");
  });
  host.Run([&]() -> Routine {
    co_await Until(never, {"the download", 1, Bound::Clock::Real});
    Note("download");
  });
  host.Run([&]() -> Routine {
    co_await Until([] { return true; }, {"what is there", 1});
    Note("at once");
    co_await Until([] { return Time::FrameCount() == 10; }, {"ten frames", 1});
    Note("ten");
  });
  // A pause holds the game's clock, and with it the curtain's bound, but not the download's.
  Time::SetScale(0);
  RunSeconds(0.5);
  Time::SetScale(1);
  RunSeconds(60);
  // Giving up resumes the routine instead of ending it. The pause takes 30 frames, so the
  // curtain's second on the game's clock is over in frame 30 + 60 = 90, while the load's 60 s,
  // counted through the pause, end in frame 3600.
  EXPECT_THAT(notes, ElementsAre("at once@0", "ten@10", "download@60", "curtain@90", "load@3600"));
  std::erase_if(logged, [](const std::string& line) { return !line.starts_with("gave up"); });
  EXPECT_THAT(logged,
              ElementsAre("gave up waiting for the download after 1 s", "gave up waiting for the curtain after 1 s",
                          "gave up waiting for the scene Nowhere after 60 s"));
}

}  // namespace
}  // namespace nuvo
