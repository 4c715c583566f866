#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/Operation.h"
#include "kernel/tasks/EnumerableAction.h"
#include "kernel/tasks/ITask.h"

namespace nuvo {

/// What a routine task does with an exception from its work.
enum class ExceptionHandling {
  ReportAsError,  ///< Logs an error and ends with Exception.
  Ignore,         ///< Logs a notice and ends with Exception.
  Raise           ///< Lets it out; the task never ends.
};
NUVO_ENUM(ExceptionHandling, ReportAsError, Ignore, Raise)

using OperationPtr = std::shared_ptr<Operation>;

/// Builds tasks, none of them started.
class ITaskFactory {
 public:
  virtual ~ITaskFactory() = default;

  virtual TaskPtr FromEnumerableAction(ActionPtr action) = 0;
  TaskPtr FromEnumerableAction(RoutineMaker work) {
    return FromEnumerableAction(EnumerableAction::Create(std::move(work)));
  }
  /// Ends when the poller answers true, which is first asked inside Start.
  virtual TaskPtr FromPredicate(std::function<bool()> poller) = 0;
  /// Ends inside Start.
  TaskPtr NullTask() {
    return FromPredicate([] { return true; });
  }
  virtual TaskPtr FromAsyncOperation(std::function<OperationPtr()> makeOperation) = 0;
  TaskPtr FromAsyncOperation(OperationPtr operation) {
    return FromAsyncOperation([operation = std::move(operation)] { return operation; });
  }
  /// Waits that many engine seconds, then that many frames.
  virtual TaskPtr GetWaiter(float time, int frames) = 0;

  /// One after another, a frame apart. Both composites go on whatever a member's ending is.
  virtual TaskPtr Serialize(std::vector<TaskPtr> tasks) = 0;
  virtual TaskPtr Parallelize(std::vector<TaskPtr> tasks) = 0;
};

}  // namespace nuvo
