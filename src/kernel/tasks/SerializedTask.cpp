/*
 * Runs a list of tasks through one routine, which starts a member, polls a flag until it has ended
 * and then moves on. Handle goes through the same list inside the call, with no routine.
 */
#include "kernel/tasks/SerializedTask.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace nuvo {

SerializedTask::SerializedTask(IRoutineFactory& routines, std::vector<TaskPtr> tasks)
    : routines_(&routines), tasks_(std::move(tasks)) {
  SetName("serialized task");
}

TaskPtr SerializedTask::Start(float timeout) {
  state_ = TaskState::Started;
  startTime_ = Time::Real();
  routines_->StartRoutine(Control(timeout > 0 ? Time::ExactReal() + timeout : std::numeric_limits<double>::infinity()));
  return shared_from_this();
}

TaskEnding SerializedTask::Handle() {
  state_ = TaskState::Started;
  for (const TaskPtr& member : tasks_) member->Handle();
  InvokeDone(TaskEnding::Done);
  return TaskEnding::Done;
}

Routine SerializedTask::Control(double deadline) {
  for (const TaskPtr& member : tasks_) {
    // Shared with the listener, which may still fire after this routine has returned.
    const auto ended = std::make_shared<bool>(false);
    // A member that fails to start ends the whole; later ones are not started.
    if (!Guarded("a serialized task", [&] { member->Start([ended](TaskEnding) { *ended = true; }); }))
      co_return InvokeDone(TaskEnding::Exception);
    while (!*ended) {
      // Looked at only while a member is unfinished, so a request made as the last one ends still
      // gives Done.
      if (cancelRequested_ || Time::ExactReal() > deadline) {
        member->Cancel();
        co_return InvokeDone(cancelRequested_ ? TaskEnding::Cancelled : TaskEnding::Timeout);
      }
      co_await NextFrame();
    }
    co_await NextFrame();
  }
  InvokeDone(TaskEnding::Done);
}

void SerializedTask::InvokeDone(TaskEnding ending) {
  Done().Dispatch(ending);
  state_ = TaskState::Done;
}

}  // namespace nuvo
