#pragma once

#include <vector>

#include "kernel/tasks/IRoutineFactory.h"

namespace nuvo {

/// Runs tasks one after another, a frame apart, whatever their endings. Its time-out is on real time and counts only
/// when positive; it and Cancel also cancel the running member. Its handlers run before its state becomes Done.
class SerializedTask : public BaseTask {
 public:
  SerializedTask(IRoutineFactory& routines, std::vector<TaskPtr> tasks);

  TaskPtr Start(float timeout) override;
  void Cancel() override { cancelRequested_ = true; }
  /// Handles each member in turn.
  TaskEnding Handle() override;

 private:
  Routine Control(double deadline);
  void InvokeDone(TaskEnding ending) override;

  Ref<IRoutineFactory> routines_;
  std::vector<TaskPtr> tasks_;
  bool cancelRequested_ = false;
};

}  // namespace nuvo
