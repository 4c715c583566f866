/*
 * Works through queued tasks with one endless routine. ManualStart launches Loop, which takes the
 * front task, waits in RunTask until it is done and then looks for the next. HandleAll empties the
 * same list without that routine.
 */
#include "kernel/tasks/TaskQueue.h"

#include "engine/scene/ComponentRegistry.h"
#include "kernel/log/CoreLogger.h"
#include "kernel/tasks/RoutineTask.h"

namespace nuvo {

NUVO_COMPONENT(TaskQueue, autoStart);

TaskPtr TaskQueue::Enqueue(ActionPtr action, float timeout) {
  pending_.push_back({std::make_shared<RoutineTask>(*this, std::move(action)), timeout});
  return pending_.back().task;
}

TaskPtr TaskQueue::FromPredicate(std::function<bool()> poller) {
  return Enqueue(EnumerableAction::FromPredicate(std::move(poller)));
}

// Each task leaves the list before it is handled, so tasks queued meanwhile are handled too. The
// running one is not touched.
void TaskQueue::HandleAll() {
  while (!pending_.empty()) TakeNext().task->Handle();
  queueEmpty_.Dispatch();
}

void TaskQueue::Start() {
  if (autoStart) ManualStart();
}

void TaskQueue::ManualStart() {
  // Sets the flag and tests its old value in one go, so a second call cannot start a second loop.
  if (std::exchange(running_, true))
    return CoreLogger::LogNotice(Name(), "TaskQueue.ManualStart called when queue already handling!");
  Run(Loop());
}

TaskQueue::QueueTask TaskQueue::TakeNext() {
  QueueTask next = std::move(pending_.front());
  pending_.pop_front();
  return next;
}

Routine TaskQueue::Loop() {
  while (true) {
    while (active_ && !pending_.empty()) co_await RunTask(TakeNext());
    if (active_) queueEmpty_.Dispatch();
    co_await NextFrame();
  }
}

Routine TaskQueue::RunTask(QueueTask next) {
  // The reference stays valid because next lives in this coroutine until the end.
  RoutineTask& task = *next.task;
  busy_ = true;
  CoreLogger::LogInfo(Name(), "starting task...{}", task.Name());
  // Listens before Start, whose first step may already end the task.
  task.Done().Listen(this, [this, &task](TaskEnding ending) {
    CoreLogger::LogInfo(Name(), "done with task {}, result: {}, time: {}", task.Name(), EnumName(ending),
                        task.DoneTime());
  });
  task.Start(next.requestedTimeout);
  while (!task.IsDone()) co_await NextFrame();
  busy_ = false;
}

}  // namespace nuvo
