#pragma once

#include <functional>
#include <string>

#include "kernel/tasks/EnumerableAction.h"
#include "kernel/tasks/ITask.h"

namespace nuvo {

/// Runs tasks strictly one after another, whatever their endings. Those that end at once share a frame.
class ITaskQueue {
 public:
  virtual ~ITaskQueue() = default;

  /// Each answers the queued task, for listening to its end.
  virtual TaskPtr Enqueue(ActionPtr action, float timeout = kNoTimeout) = 0;
  TaskPtr Enqueue(RoutineMaker work, std::string name) {
    return Enqueue(EnumerableAction::Create(std::move(work), 1, std::move(name)));
  }
  TaskPtr EnqueueAction(std::function<void()> action, std::string name = {}) {
    return Enqueue(EnumerableAction::FromAction(std::move(action), 1, std::move(name)));
  }
  /// Holds the queue until the poller answers true, for work that runs outside it.
  TaskPtr Parallelize(std::function<bool()> poller, float timeout, std::string name = {}) {
    return Enqueue(EnumerableAction::FromPredicate(std::move(poller), 1, std::move(name)), timeout);
  }

  /// An inactive queue starts no task.
  virtual void SetActive(bool active) = 0;
  virtual bool IsActive() const = 0;
  /// Runs every pending task inside this call; they report no ending.
  virtual void HandleAll() = 0;
  /// The pending tasks and the running one.
  virtual int Count() const = 0;
  /// Raised in every frame in which there is nothing to run.
  virtual Signal<>& QueueEmpty() = 0;
};

}  // namespace nuvo
