#include "kernel/tasks/EnumerableAction.h"

#include "engine/core/Time.h"

namespace nuvo::EnumerableAction {
namespace {

/// The action holds the maker, and so the captures that the work may use.
Routine RunAndReport(std::shared_ptr<Action> action, Routine work) {
  co_await std::move(work);
  action->finished.Dispatch();
}

Routine InSequence(std::vector<RoutineMaker> actions) {
  for (const RoutineMaker& action : actions) co_await action();
}

Routine SideBySide(std::vector<RoutineMaker> actions) {
  std::vector<Routine> running;
  for (const RoutineMaker& action : actions) running.push_back(action());
  do {
    std::erase_if(running, [](Routine& routine) { return !routine.Step(); });
    co_await NextFrame();
  } while (!running.empty());
}

}  // namespace

Routine Action::Run() { return RunAndReport(shared_from_this(), work_()); }

std::shared_ptr<Action> Create(RoutineMaker work, int estimatedIterations, std::string name) {
  return std::make_shared<Action>(std::move(work), estimatedIterations, std::move(name));
}

ActionPtr FromAction(std::function<void()> action, int estimatedIterations, std::string name) {
  return Create([action = std::move(action)] { return WrapAction(action); }, estimatedIterations, std::move(name));
}

ActionPtr FromPredicate(std::function<bool()> predicate, int estimatedIterations, std::string name) {
  return Create([predicate = std::move(predicate)] { return Until(predicate); }, estimatedIterations, std::move(name));
}

ActionPtr Null() { return Create(NullAction, 1, "NullAction"); }

Routine NullAction() { co_return; }

Routine WrapAction(std::function<void()> action) {
  action();
  co_return;
}

Routine WaitForPredicate(std::function<bool()> predicate, float timeout) {
  const double began = Time::Exact();
  while ((timeout < 0 || Time::Exact() - began <= timeout) && !predicate()) co_await NextFrame();
}

Routine FromActions(std::vector<std::function<void()>> actions) {
  for (const auto& action : actions) {
    action();
    co_await NextFrame();
  }
}

RoutineMaker Serialize(std::vector<RoutineMaker> actions) {
  return [actions = std::move(actions)] { return InSequence(actions); };
}

ActionPtr Serialize(std::vector<ActionPtr> actions) {
  std::vector<RoutineMaker> makers;
  for (ActionPtr& action : actions) makers.push_back([action = std::move(action)] { return action->Run(); });
  return Create(Serialize(std::move(makers)));
}

RoutineMaker Concat(RoutineMaker first, RoutineMaker second) {
  return Serialize(std::vector{std::move(first), std::move(second)});
}

ActionPtr Concat(ActionPtr first, ActionPtr second) {
  return Serialize(std::vector{std::move(first), std::move(second)});
}

RoutineMaker Parallelize(std::vector<RoutineMaker> actions) {
  return [actions = std::move(actions)] { return SideBySide(actions); };
}

void RunToEnd(Routine routine) {
  while (routine.Step()) {
  }
}

}  // namespace nuvo::EnumerableAction
