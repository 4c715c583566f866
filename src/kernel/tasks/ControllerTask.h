#pragma once

#include "kernel/tasks/ITaskFactory.h"

namespace nuvo {

/// A task whose work is the routine of a subclass. It ends as a routine task over that routine does.
class ControllerTask : public BaseTask {
 public:
  using ITask::Start;
  TaskPtr Start(float timeout = kNoTimeout) override;
  TaskEnding Handle() override;

  Signal<>& Starting() { return starting_; }

 protected:
  /// Runs on the application.
  ControllerTask();
  explicit ControllerTask(ITaskFactory& taskFactory) : taskFactory_(&taskFactory) {}

  virtual Routine Controller() = 0;

  Ref<ITaskFactory> taskFactory_;
  /// As given to the last Start.
  float timeout_ = kNoTimeout;

 private:
  Signal<> starting_;
};

/// Waits for an operation of the engine. Its time-out is on real time, and 0 counts: it ends the task at once.
class AsyncOperationTask : public ControllerTask {
 public:
  AsyncOperationTask(ITaskFactory& taskFactory, std::function<OperationPtr()> makeOperation)
      : ControllerTask(taskFactory), makeOperation_(std::move(makeOperation)) {}

  void Cancel() override {}
  /// Operations go on only between frames, so one that is not done yet answers Timeout. Reports no ending.
  TaskEnding Handle() override;
  float Progress() const override { return operation_ ? operation_->Progress() : 0; }

 private:
  Routine Controller() override;
  void BeginOperation();

  std::function<OperationPtr()> makeOperation_;
  OperationPtr operation_;
};

}  // namespace nuvo
