#include "kernel/tasks/IRoutineFactory.h"

#include "engine/core/Time.h"
#include "kernel/log/Debugger.h"

namespace nuvo {
namespace {

Routine AwaitBoth(RoutineHandle first, RoutineHandle second) {
  co_await first;
  co_await second;
}

}  // namespace

RoutineHandle IRoutineFactory::StartRoutine(RoutineMaker makeRoutine) {
  Debugger::Assert(makeRoutine != nullptr, "serialAction parameter cannot be null!");
  return StartRoutine(Owning(std::move(makeRoutine)));
}

RoutineHandle IRoutineFactory::StartRoutine(const ActionPtr& action) {
  Debugger::Assert(action != nullptr, "serialAction parameter cannot be null!");
  return StartRoutine(action->Run());
}

RoutineHandle IRoutineFactory::Concat(RoutineHandle first, RoutineHandle second) {
  return StartRoutine(AwaitBoth(std::move(first), std::move(second)));
}

RoutineHandle IRoutineFactory::StartWait(const TaskPtr& task, float timeout) {
  const auto ended = std::make_shared<bool>(false);
  const RoutineHandle wait = StartWait([ended] { return *ended; });
  task->Start([ended](TaskEnding) { *ended = true; }, timeout);
  return wait;
}

RoutineHandle IRoutineFactory::WaitFor(TaskPtr task) {
  return StartWait([task = std::move(task)] { return task->IsDone(); });
}

RoutineHandle IRoutineFactory::WaitFor(TaskPtr task, float timeout) {
  return StartWait([task = std::move(task)] { return task->IsDone(); }, timeout);
}

RoutineHandle IRoutineFactory::StartWait(std::function<bool()> predicate) {
  return StartRoutine(Until(std::move(predicate)));
}

RoutineHandle IRoutineFactory::StartWait(std::function<bool()> predicate, float timeout) {
  const double deadline = Time::ExactReal() + timeout;
  return StartWait(
      [predicate = std::move(predicate), deadline] { return predicate() || Time::ExactReal() >= deadline; });
}

}  // namespace nuvo
