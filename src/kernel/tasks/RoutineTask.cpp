/*
 * Steps an action's routine until it finishes, throws, passes its deadline or is asked to cancel,
 * and then reports that ending. Start takes the first step itself and hands the rest to the
 * routine factory as Control, which waits between calls to Step. Handle bypasses this and drains a
 * fresh run of the action in one call.
 */
#include "kernel/tasks/RoutineTask.h"

#include "engine/core/Time.h"
#include "kernel/log/Debugger.h"

namespace nuvo {

void RoutineTask::Init(IRoutineFactory& routines, ActionPtr action) {
  routines_ = &routines;
  action_ = std::move(action);
  if (action_) SetName(action_->Name());
}

TaskPtr RoutineTask::Start(float timeout) {
  state_ = TaskState::Started;
  startTime_ = Time::Now();
  iterations_ = 0;
  if (timeout > 0) deadline_ = Time::Exact() + timeout;
  // Holds the task through the first step, which may end it and run handlers that let go of it.
  const TaskPtr self = shared_from_this();
  // The first step is taken here rather than by the routine's host, so that what Raise lets out reaches the caller.
  Routine work;
  if (Step(work)) routines_->StartRoutine(Control(std::move(work)));
  return self;
}

Routine RoutineTask::Control(Routine work) {
  // The wait comes first because Start has already taken a step. A paused task looks again each
  // frame instead of using the work's own wait.
  do co_await (state_ == TaskState::Paused ? NextFrame() : work.Waiting());
  while (Step(work));
}

bool RoutineTask::Step(Routine& work) {
  bool goesOn = true;
  try {
    // Run is called inside the try, so that what it throws is treated like a failing step.
    if (iterations_ == 0) {
      Debugger::Assert(action_ != nullptr, "");
      work = action_->Run();
      iterations_ = 1;
    }
    if (state_ != TaskState::Paused) goesOn = work.Step();
  } catch (const std::exception& error) {
    if (exceptionHandling == ExceptionHandling::Raise) throw;
    Report(error);
    End(TaskEnding::Exception);
    return false;
  }
  if (!goesOn) {
    End(TaskEnding::Done);
    return false;
  }
  // Now 2 after the first step, so a throw in the second is reported as iteration #2.
  ++iterations_;
  const bool late = Time::Exact() > deadline_;
  // When both apply, the time-out wins.
  if (late || cancelRequested_) End(late ? TaskEnding::Timeout : TaskEnding::Cancelled);
  return !IsDone();
}

void RoutineTask::Report(const std::exception& error) const {
  const auto& log = exceptionHandling == ExceptionHandling::Ignore ? CoreLogger::LogNotice : CoreLogger::LogError;
  const std::string when = iterations_ > 1 ? fmt::format(" during iteration #{}", iterations_) : "";
  log(LoggerModules::Tasks, "exception raised by task [{}]{}: {}", ToString(), when, error.what());
}

void RoutineTask::End(TaskEnding ending) {
  // Set before the handlers run, since the one in TaskQueue reads DoneTime.
  if (ending != TaskEnding::Cancelled) doneTime_ = Time::Now();
  InvokeDone(ending);
  doneTime_ = Time::Now();
}

TaskEnding RoutineTask::Handle() {
  startTime_ = Time::Real();
  if (!action_) return TaskEnding::Done;
  Routine work = action_->Run();
  bool goesOn = true;
  // Steps follow back to back, whatever the work waits for; the first is taken even past the
  // deadline.
  do goesOn = work.Step();
  while (goesOn && Time::ExactReal() <= deadline_);
  doneTime_ = Time::Real();
  return goesOn ? TaskEnding::Timeout : TaskEnding::Done;
}

std::string RoutineTask::ToString() const {
  return fmt::format("[Task: Routine={}, State={}]", action_ ? action_->Name() : "", EnumName(state_));
}

}  // namespace nuvo
