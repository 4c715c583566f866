/*
 * Builds tasks that use the factory itself as the host of their routines, and keeps one shared
 * host within reach through Instance. Predicates and parallel groups are turned into actions first
 * and pass through FromEnumerableAction; waits, operations and serialized lists have task classes
 * of their own.
 */
#include "kernel/tasks/TaskFactory.h"

#include <fmt/format.h>

#include "engine/core/Service.h"
#include "engine/scene/ComponentRegistry.h"
#include "kernel/tasks/ControllerTask.h"
#include "kernel/tasks/RoutineTask.h"
#include "kernel/tasks/SerializedTask.h"
#include "kernel/tasks/WaitTask.h"

namespace nuvo {
namespace {

struct FirstRoutineFactory {
  Ref<RoutineFactory> factory;
};

// Takes the list by value, because the coroutine outlives the call that makes it. Any ending
// counts, failures included, and an empty list finishes at once, as 0 < 0 is false.
Routine StartParallelTasks(std::vector<TaskPtr> tasks) {
  const auto ended = std::make_shared<size_t>(0);
  for (const TaskPtr& task : tasks) task->Start([ended](TaskEnding) { ++*ended; });
  while (*ended < tasks.size()) co_await NextFrame();
}

}  // namespace

NUVO_COMPONENT(TaskFactory, exceptionHandling);

RoutineFactory& RoutineFactory::Instance() {
  if (!Service<FirstRoutineFactory>().factory) {
    const Ref<Node> node = Node::Create("RoutineFactory");
    node->KeepAcrossScenes();
    // Adding the component has to run OnCreate, which fills the record that the return below
    // reads.
    node->Add<RoutineFactory>();
  }
  return *Service<FirstRoutineFactory>().factory;
}

void RoutineFactory::OnCreate() {
  Ref<RoutineFactory>& first = Service<FirstRoutineFactory>().factory;
  if (!first) first = this;
}

TaskPtr TaskFactory::FromEnumerableAction(ActionPtr action) {
  const auto task = std::make_shared<RoutineTask>(*this, std::move(action));
  // Copied when the task is built: a later change of the factory's setting does not reach it.
  task->exceptionHandling = exceptionHandling;
  return task;
}

TaskPtr TaskFactory::FromPredicate(std::function<bool()> poller) {
  return FromEnumerableAction(EnumerableAction::FromPredicate(std::move(poller)));
}

TaskPtr TaskFactory::FromAsyncOperation(std::function<OperationPtr()> makeOperation) {
  return std::make_shared<AsyncOperationTask>(*this, std::move(makeOperation));
}

TaskPtr TaskFactory::GetWaiter(float time, int frames) { return std::make_shared<WaitTask>(*this, time, frames); }

TaskPtr TaskFactory::Serialize(std::vector<TaskPtr> tasks) {
  return std::make_shared<SerializedTask>(*this, std::move(tasks));
}

TaskPtr TaskFactory::Parallelize(std::vector<TaskPtr> tasks) {
  // Read before the list is moved into the lambda, which leaves nothing to count.
  const int count = int(tasks.size());
  return FromEnumerableAction(EnumerableAction::Create([tasks = std::move(tasks)] { return StartParallelTasks(tasks); },
                                                       count, fmt::format("parallelization of {} tasks", count)));
}

}  // namespace nuvo
