#include "kernel/tasks/ControllerTask.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "kernel/application/GameApplication.h"

namespace nuvo {

ControllerTask::ControllerTask() : ControllerTask(GameApplication::Instance()->GetTaskFactory()) {}

TaskPtr ControllerTask::Start(float timeout) {
  timeout_ = timeout;
  startTime_ = Time::Real();
  state_ = TaskState::Started;
  starting_.Dispatch();
  const TaskPtr self = shared_from_this();
  taskFactory_->FromEnumerableAction([this] { return Controller(); })
      ->Start([this, self](TaskEnding ending) { InvokeDone(ending); }, timeout);
  return self;
}

TaskEnding ControllerTask::Handle() {
  EnumerableAction::RunToEnd(Controller());
  InvokeDone(TaskEnding::Done);
  return TaskEnding::Done;
}

void AsyncOperationTask::BeginOperation() {
  startTime_ = Time::Real();
  if (!operation_) operation_ = makeOperation_();
  if (!operation_) throw std::invalid_argument("there is no operation to wait for");
}

Routine AsyncOperationTask::Controller() {
  BeginOperation();
  do {
    if (timeout_ >= 0 && Time::Real() - startTime_ >= timeout_) co_return InvokeDone(TaskEnding::Timeout);
    co_await NextFrame();
  } while (!operation_->IsDone());
}

TaskEnding AsyncOperationTask::Handle() {
  BeginOperation();
  return operation_->IsDone() ? TaskEnding::Done : TaskEnding::Timeout;
}

}  // namespace nuvo
