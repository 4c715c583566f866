/*
 * Ends a task after a delay that Pass spends as a routine, while Handle skips the delay and ends
 * it at once.
 */
#include "kernel/tasks/WaitTask.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace nuvo {

TaskPtr WaitTask::Start(float) {
  state_ = TaskState::Started;
  startTime_ = Time::Real();
  routines_->StartRoutine(Pass());
  return shared_from_this();
}

TaskEnding WaitTask::Handle() {
  state_ = TaskState::Started;
  InvokeDone(TaskEnding::Done);
  return TaskEnding::Done;
}

// With time_ at 4, one second gives 0.25; the frames are not counted.
float WaitTask::Progress() const { return time_ > 0 ? std::min((Time::Real() - startTime_) / time_, 1.f) : 1; }

Routine WaitTask::Pass() {
  if (time_ > 0) co_await Seconds(time_);
  co_await Frames(frames_);
  InvokeDone(TaskEnding::Done);
}

}  // namespace nuvo
