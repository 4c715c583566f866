#pragma once

#include <limits>
#include <string>

#include "kernel/tasks/IRoutineFactory.h"
#include "kernel/tasks/ITaskFactory.h"

namespace nuvo {

/// Drives an action's routine. After each step that does not end the work it looks at the time-out, which is on engine
/// time and counts only when positive, and then at a request to cancel.
class RoutineTask : public BaseTask {
 public:
  RoutineTask(IRoutineFactory& routines, ActionPtr action) { Init(routines, std::move(action)); }

  ExceptionHandling exceptionHandling = ExceptionHandling::ReportAsError;

  using ITask::Cancel;
  using ITask::Start;
  TaskPtr Start(float timeout = kNoTimeout) override;
  void Cancel() override { cancelRequested_ = true; }
  /// Reports no ending and changes no state. An exception of the work reaches the caller.
  TaskEnding Handle() override;
  float Progress() const override { return action_ ? action_->EstimateProgress(iterations_) : 0; }

  float DoneTime() const { return doneTime_; }
  float WorkTime() const { return doneTime_ - startTime_; }
  std::string ToString() const;

 protected:
  /// For a subclass whose action needs the finished object; it then calls Init.
  RoutineTask() { SetName("[Unknown]"); }
  void Init(IRoutineFactory& routines, ActionPtr action);

 private:
  Routine Control(Routine work);
  /// False once the task has ended.
  bool Step(Routine& work);
  void Report(const std::exception& error) const;
  void End(TaskEnding ending);

  Ref<IRoutineFactory> routines_;
  ActionPtr action_;
  int iterations_ = 0;
  double deadline_ = std::numeric_limits<double>::infinity();
  float doneTime_ = 0;
  bool cancelRequested_ = false;
};

/// A routine task with a result, which its action or a subclass gives.
template <class T>
class ResultTask : public RoutineTask {
 public:
  ResultTask(IRoutineFactory& routines, std::shared_ptr<EnumerableAction::ActionOf<T>> action)
      : RoutineTask(routines, action) {
    action->resultSet.Listen(this, &ResultTask::SetResult);
  }

  const T& Result() const { return result_; }
  Signal<T>& ResultSet() { return resultSet_; }

 protected:
  ResultTask() = default;

  void SetResult(T result) {
    result_ = std::move(result);
    resultSet_.Dispatch(result_);
  }

 private:
  T result_{};
  Signal<T> resultSet_;
};

}  // namespace nuvo
