#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/Routine.h"
#include "engine/flow/Signal.h"

namespace nuvo {

/// Makes a fresh routine at each call. It may be a lambda that is itself a routine.
using RoutineMaker = std::function<Routine()>;

/// Named routine work that can be run any number of times.
class IEnumerableAction {
 public:
  virtual ~IEnumerableAction() = default;
  virtual Routine Run() = 0;
  virtual float EstimateProgress(int iteration) const = 0;
  virtual const std::string& Name() const = 0;
};

using ActionPtr = std::shared_ptr<IEnumerableAction>;

namespace EnumerableAction {

/// The estimate of work whose length is not known.
inline constexpr int kOpenEnded = std::numeric_limits<int>::max();

class Action : public IEnumerableAction, public std::enable_shared_from_this<Action> {
 public:
  Action(RoutineMaker work, int estimatedIterations, std::string name)
      : work_(std::move(work)), estimatedIterations_(estimatedIterations), name_(std::move(name)) {}

  Routine Run() override;
  float EstimateProgress(int iteration) const override { return float(iteration) / float(estimatedIterations_); }
  const std::string& Name() const override { return name_; }

  /// Raised in the step in which a run ends.
  Signal<> finished;

 private:
  RoutineMaker work_;
  int estimatedIterations_;
  std::string name_;
};

/// An action whose runs end with a result.
template <class T>
class ActionOf : public Action {
 public:
  ActionOf(RoutineMaker work, std::function<T()> getResult, int estimatedIterations, std::string name)
      : Action(std::move(work), estimatedIterations, std::move(name)) {
    finished.Listen(nullptr, [this, getResult = std::move(getResult)] { resultSet.Dispatch(getResult()); });
  }

  using Action::Run;
  /// The handler stays for later runs.
  Routine Run(std::function<void(const T&)> handler) {
    resultSet.Listen(nullptr, std::move(handler));
    return Run();
  }

  Signal<T> resultSet;
};

std::shared_ptr<Action> Create(RoutineMaker work, int estimatedIterations = kOpenEnded, std::string name = {});
template <class T>
std::shared_ptr<ActionOf<T>> Create(RoutineMaker work, std::function<T()> getResult, int estimatedIterations,
                                    std::string name = "<unkonwn>") {
  return std::make_shared<ActionOf<T>>(std::move(work), std::move(getResult), estimatedIterations, std::move(name));
}
template <class T>
std::shared_ptr<ActionOf<T>> Create(RoutineMaker work, std::function<T()> getResult) {
  return Create<T>(std::move(work), std::move(getResult), kOpenEnded, "");
}
ActionPtr FromAction(std::function<void()> action, int estimatedIterations = kOpenEnded, std::string name = {});
ActionPtr FromPredicate(std::function<bool()> predicate, int estimatedIterations = kOpenEnded, std::string name = {});
ActionPtr Null();

/// Ends in its first step.
Routine NullAction();
Routine WrapAction(std::function<void()> action);
/// Also ends once more than `timeout` engine seconds have passed, unless that is negative.
Routine WaitForPredicate(std::function<bool()> predicate, float timeout);
/// One action a frame.
Routine FromActions(std::vector<std::function<void()>> actions);

/// One after another; each is made in the step in which the one before ends.
RoutineMaker Serialize(std::vector<RoutineMaker> actions);
ActionPtr Serialize(std::vector<ActionPtr> actions);
RoutineMaker Concat(RoutineMaker first, RoutineMaker second);
ActionPtr Concat(ActionPtr first, ActionPtr second);
/// Side by side, each one step a frame whatever it awaits. Ends a frame after the last.
RoutineMaker Parallelize(std::vector<RoutineMaker> actions);
inline RoutineMaker ParallelizeExpanded(std::vector<RoutineMaker> actions) { return Parallelize(std::move(actions)); }

/// Steps a routine to its end inside this call, whatever it awaits.
void RunToEnd(Routine routine);

}  // namespace EnumerableAction
}  // namespace nuvo
