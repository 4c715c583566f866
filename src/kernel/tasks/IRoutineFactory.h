#pragma once

#include "engine/flow/RoutineHost.h"
#include "kernel/tasks/EnumerableAction.h"
#include "kernel/tasks/ITask.h"

namespace nuvo {

/// Starts routines, and waits for tasks. A routine awaits the handle that it is given.
class IRoutineFactory {
 public:
  virtual ~IRoutineFactory() = default;

  /// The first step runs inside this call.
  virtual RoutineHandle StartRoutine(Routine routine) = 0;
  RoutineHandle StartRoutine(RoutineMaker makeRoutine);
  RoutineHandle StartRoutine(const ActionPtr& action);

  /// Ends when both have ended.
  RoutineHandle Concat(RoutineHandle first, RoutineHandle second);
  /// Starts the task, and ends after it.
  RoutineHandle StartWait(const TaskPtr& task, float timeout = kNoTimeout);
  /// Ends when the task is done. It does not start it.
  RoutineHandle WaitFor(TaskPtr task);
  /// Gives up after `timeout` real seconds; at once for 0 or less.
  RoutineHandle WaitFor(TaskPtr task, float timeout);
  /// The same for a condition, which is asked at once and then every frame.
  RoutineHandle StartWait(std::function<bool()> predicate);
  RoutineHandle StartWait(std::function<bool()> predicate, float timeout);
};

}  // namespace nuvo
