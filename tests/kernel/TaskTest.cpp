/*
 * Checks the timing, endings and error handling of tasks, of the queue that runs them in order and
 * of the dispatcher for posted actions. The fixture collects endings through the handler given to
 * Start and counts the steps of its endless routines in one shared counter. Time is measured in
 * engine frames, 60 to the second, so expected values are exact counts.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "kernel/tasks/RoutineTask.h"
#include "kernel/tasks/TaskQueue.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

using testing::ElementsAre;
using enum TaskEnding;

Routine Counting(int* steps, int throwAt = -1) {
  // The first step comes before the first wait. The counter belongs to the fixture and is not
  // reset, so throwAt refers to the total over all routines of a test; -1 is never reached.
  for (;; co_await NextFrame())
    if (++*steps == throwAt) throw std::runtime_error("broken");
}

class TaskTest : public EngineTest {
 protected:
  TaskPtr Lasting(int frames) {
    return tasks.FromEnumerableAction([frames] { return Frames(frames); });
  }
  TaskPtr Endless(int throwAt = -1) {
    return tasks.FromEnumerableAction([=, this] { return Counting(&steps, throwAt); });
  }
  TaskPtr Started(const TaskPtr& task, float timeout = kNoTimeout) {
    return task->Start([this](TaskEnding ending) { endings.push_back(ending); }, timeout);
  }
  int FramesUntilDone(const TaskPtr& task) {
    const int64_t began = Time::FrameCount();
    EXPECT_TRUE(RunUntil([&] { return task->IsDone(); }, 5));
    return int(Time::FrameCount() - began);
  }

  TaskFactory& tasks = *Node::Create("Tasks")->Add<TaskFactory>();
  TaskQueue& queue = *Node::Create("Queue")->Add<TaskQueue>();
  std::vector<TaskEnding> endings;
  int steps = 0;
};

TEST_F(TaskTest, TakesTheFramesOfItsKind) {
  EXPECT_EQ(FramesUntilDone(Started(tasks.NullTask())), 0);
  EXPECT_EQ(FramesUntilDone(Started(tasks.GetWaiter(0, 0))), 0);
  // One second is 60 frames, and the 3 extra frames make 63.
  EXPECT_EQ(FramesUntilDone(Started(tasks.GetWaiter(1, 3))), 63);
  EXPECT_EQ(FramesUntilDone(Started(tasks.Parallelize({}))), 0);
  EXPECT_EQ(FramesUntilDone(Started(tasks.Parallelize({Lasting(2), Lasting(5)}))), 5);
  // Even members without any frames of their own cost a serial task one frame apiece. A parallel
  // task lasts as long as its longest member.
  EXPECT_EQ(FramesUntilDone(Started(tasks.Serialize({Lasting(0), Lasting(0)}))), 2);
  EXPECT_THAT(endings, testing::AllOf(testing::SizeIs(6), testing::Each(Done)));
}

TEST_F(TaskTest, AStartedTaskNeedsNoHolderAndThenGoes) {
  // Held weakly, so nothing in the test keeps the task alive. The operation never completes, which
  // leaves the timeout to end it.
  const std::weak_ptr<ITask> task = Started(tasks.FromAsyncOperation(std::make_shared<Operation>()), 0.1f);
  RunSeconds(1);
  EXPECT_THAT(endings, ElementsAre(Timeout));
  EXPECT_TRUE(task.expired());
}

TEST_F(TaskTest, CancelComesAfterOneMoreStepAndZeroIsNoTimeout) {
  const TaskPtr task = Started(Endless(), 0);
  RunFrames(3);
  task->Cancel();
  RunFrames(5);
  // One step at the start, three in the frames before the cancel and one more after it. The
  // timeout of 0 did not end the routine.
  EXPECT_EQ(steps, 5);
  EXPECT_THAT(endings, ElementsAre(Cancelled));
}

TEST_F(TaskTest, ZeroTimesAnOperationOutAtOnceAndOnlyOnce) {
  // For an operation, unlike for a routine, a timeout of 0 expires within Start.
  EXPECT_TRUE(Started(tasks.FromAsyncOperation(std::make_shared<Operation>()), 0)->IsDone());
  RunFrames(3);
  EXPECT_THAT(endings, ElementsAre(Timeout));
}

TEST_F(TaskTest, AnExceptionFollowsTheFactorysPolicy) {
  Started(Endless(3));
  RunFrames(5);
  EXPECT_EQ(TakeErrors("during iteration #3: broken"), 1);

  tasks.exceptionHandling = ExceptionHandling::Ignore;
  // The counter stands at 3, so the throw at 4 happens in the very first step, inside Start. The
  // ending is still Exception, but nothing is logged.
  Started(Endless(steps + 1));
  EXPECT_THAT(endings, ElementsAre(Exception, Exception));

  tasks.exceptionHandling = ExceptionHandling::Raise;
  const TaskPtr raising = Endless(steps + 1);
  EXPECT_THROW(Started(raising), std::runtime_error);
  // The exception left through Start, and the state stays as it was when the step began.
  EXPECT_EQ(raising->State(), TaskState::Started);
}

TEST_F(TaskTest, ASerialTaskGoesOnAfterAFailedMemberAndCancelsOneThatOverruns) {
  const TaskPtr overrunning = Endless();
  Started(tasks.Serialize({Endless(1), overrunning}), 1);
  // The 0.2 seconds past the timeout leave the cancelled member room for its last step.
  RunSeconds(1.2);
  EXPECT_EQ(TakeErrors("broken"), 1);
  EXPECT_THAT(endings, ElementsAre(Timeout));
  EXPECT_TRUE(overrunning->IsDone());
}

TEST_F(TaskTest, ASerialTaskEndsWhenAMemberThrowsFromItsStart) {
  tasks.exceptionHandling = ExceptionHandling::Raise;
  const TaskPtr never = Lasting(0);
  // The one-frame member in front moves the throw into a later frame, out of the Started call. The
  // serial task then takes the exception as its own ending and never starts the third member.
  Started(tasks.Serialize({Lasting(1), Endless(1), never}));
  RunFrames(10);
  EXPECT_EQ(TakeErrors("broken"), 1);
  EXPECT_THAT(endings, ElementsAre(Exception));
  EXPECT_EQ(never->State(), TaskState::Ready);
}

TEST_F(TaskTest, ActionsCombineAndReportTheirResult) {
  const RoutineMaker none = [] { return Frames(0); }, two = [] { return Frames(2); },
                     second = []() -> Routine { co_await Seconds(1); };
  // Here an empty routine costs no frame: 0 + 60 + 2 gives 62.
  EXPECT_EQ(FramesUntilDone(Started(tasks.FromEnumerableAction(EnumerableAction::Serialize({none, second, two})))), 62);
  // The parallel action does not wait out the second that one member asks for; it is done after 3
  // frames instead of 60.
  EXPECT_EQ(FramesUntilDone(Started(tasks.FromEnumerableAction(EnumerableAction::Parallelize({second, two})))), 3);
  const auto task = std::make_shared<ResultTask<int>>(tasks, EnumerableAction::Create<int>(two, [] { return 7; }));
  EXPECT_EQ(FramesUntilDone(Started(task)), 2);
  EXPECT_EQ(task->Result(), 7);
}

TEST_F(TaskTest, TheQueueRunsInOrderAndCountsTheRunningTask) {
  std::string order;
  bool open = false;
  queue.EnqueueAction([&] { order += 'a'; });
  queue.EnqueueAction([&] { order += 'b'; });
  queue.Parallelize([&] { return open; }, kNoTimeout);
  queue.EnqueueAction([&] { order += 'c'; });
  RunFrames(1);
  EXPECT_EQ(order, "ab");
  // The waiting condition still counts while it runs, together with the action queued behind it.
  EXPECT_EQ(queue.Count(), 2);
  open = true;
  RunFrames(1);
  EXPECT_EQ(order, "abc");
  EXPECT_EQ(queue.Count(), 0);
}

TEST_F(TaskTest, TheQueueSurvivesFailingTasksAndHandlers) {
  const auto fail = [] { throw std::runtime_error("broken"); };
  queue.QueueEmpty().ListenOnce(nullptr, fail);
  RunFrames(2);
  queue.EnqueueAction(fail)->Done().Listen(nullptr, fail);
  queue.Enqueue([] { return Frames(2); }, "slow")->Done().Listen(nullptr, fail);
  queue.Parallelize([] { return false; }, 0.1f);
  EXPECT_LT(FramesUntilDone(queue.NullTask()), 15);
  // One error each from the empty-queue handler, the failing action, that action's Done handler
  // and the slow task's Done handler.
  EXPECT_EQ(TakeErrors("broken"), 4);
}

TEST_F(TaskTest, PostedActionsRunOnceInTheirPass) {
  FrameDispatcher& dispatcher = *Node::Create("Dispatcher")->Add<FrameDispatcher>();
  std::string order;
  dispatcher.Post([&] { order += '3'; }, 3);
  dispatcher.Post([] { throw std::runtime_error("broken"); }, 1);
  dispatcher.Post([&] { order += '0'; }, 0);
  dispatcher.Post([&] { dispatcher.Post([&] { order += 'n'; }, -5); }, 1);
  for (int frame = 0; frame < 4; ++frame) {
    RunFrames(1);
    order += '|';
  }
  // Posts for 0 and 1 both run in the first frame, where the throwing action does not stop the one
  // after it. An action posted during a pass waits for the next, even with -5, so n appears in the
  // second frame and 3 in the third.
  EXPECT_EQ(order, "0|n|3||");
  EXPECT_EQ(TakeErrors("Error in Dispatcher Action: broken\n Stack Trace:"), 1);
}

}  // namespace
}  // namespace nuvo
