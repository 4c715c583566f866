#pragma once

#include <deque>
#include <memory>

#include "kernel/tasks/ITaskQueue.h"
#include "kernel/tasks/TaskFactory.h"

namespace nuvo {

class RoutineTask;

/// The queue as a component, which looks for work once a frame. It logs under its node's name.
class TaskQueue : public TaskFactory, public ITaskQueue {
 public:
  /// Whether Start calls ManualStart.
  bool autoStart = true;

  using ITaskQueue::Enqueue;
  using ITaskQueue::Parallelize;
  using TaskFactory::Parallelize;
  TaskPtr Enqueue(ActionPtr action, float timeout = kNoTimeout) override;
  /// Queues the wait; so does NullTask.
  TaskPtr FromPredicate(std::function<bool()> poller) override;
  void SetActive(bool active) override { active_ = active; }
  bool IsActive() const override { return active_; }
  void HandleAll() override;
  int Count() const override { return int(pending_.size()) + busy_; }
  Signal<>& QueueEmpty() override { return queueEmpty_; }

  void Start() override;
  /// Begins to work through the queue, inside this call.
  virtual void ManualStart();

 private:
  struct QueueTask {
    std::shared_ptr<RoutineTask> task;
    float requestedTimeout;
  };

  QueueTask TakeNext();
  Routine Loop();
  Routine RunTask(QueueTask next);

  std::deque<QueueTask> pending_;
  Signal<> queueEmpty_;
  bool active_ = true, running_ = false, busy_ = false;
};

}  // namespace nuvo
