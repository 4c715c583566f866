#pragma once

#include "kernel/tasks/IRoutineFactory.h"

namespace nuvo {

/// Waits engine seconds, then frames. It has no time-out and cannot be cancelled.
class WaitTask : public BaseTask {
 public:
  WaitTask(IRoutineFactory& routines, float time, int frames) : routines_(&routines), time_(time), frames_(frames) {}

  TaskPtr Start(float timeout) override;
  void Cancel() override {}
  TaskEnding Handle() override;
  float Progress() const override;

 private:
  Routine Pass();

  Ref<IRoutineFactory> routines_;
  float time_;
  int frames_;
};

}  // namespace nuvo
