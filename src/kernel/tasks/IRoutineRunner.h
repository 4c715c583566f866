#pragma once

#include "engine/flow/RoutineHost.h"

namespace nuvo {

/// Runs routines for services, which have no node of their own. No scene change stops them.
class IRoutineRunner {
 public:
  virtual ~IRoutineRunner() = default;
  /// The first step runs inside this call.
  virtual RoutineHandle StartRoutine(Routine routine) = 0;
  RoutineHandle StartRoutine(std::function<Routine()> lambda) { return StartRoutine(Owning(std::move(lambda))); }
  void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
};

}  // namespace nuvo
