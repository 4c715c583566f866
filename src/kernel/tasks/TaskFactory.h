#pragma once

#include "kernel/tasks/FrameDispatcher.h"
#include "kernel/tasks/IRoutineFactory.h"
#include "kernel/tasks/ITaskFactory.h"

namespace nuvo {

/// A component that runs the routines of others.
class RoutineFactory : public FrameDispatcher, public IRoutineFactory {
 public:
  /// The first one created that still lives; otherwise a new one that outlasts scenes.
  static RoutineFactory& Instance();

  using IRoutineFactory::StartRoutine;
  RoutineHandle StartRoutine(Routine routine) override { return Run(std::move(routine)); }

  void OnCreate() override;
};

/// A component that builds tasks, which run on it and stop with it.
class TaskFactory : public RoutineFactory, public ITaskFactory {
 public:
  ExceptionHandling exceptionHandling = ExceptionHandling::ReportAsError;

  using ITaskFactory::FromAsyncOperation;
  using ITaskFactory::FromEnumerableAction;
  TaskPtr FromEnumerableAction(ActionPtr action) override;
  TaskPtr FromPredicate(std::function<bool()> poller) override;
  TaskPtr FromAsyncOperation(std::function<OperationPtr()> makeOperation) override;
  TaskPtr GetWaiter(float time, int frames) override;
  TaskPtr Serialize(std::vector<TaskPtr> tasks) override;
  TaskPtr Parallelize(std::vector<TaskPtr> tasks) override;
};

}  // namespace nuvo
