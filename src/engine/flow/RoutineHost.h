#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/Routine.h"

namespace nuvo {

struct RunningRoutine;

/// Names a started routine. Awaiting it waits for the routine's end, or one frame if it has ended already.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running_(std::move(running)) {}

  bool IsRunning() const;
  /// A routine that stops itself still finishes its current step.
  void Stop() const;
  operator Wait() const;

 private:
  std::weak_ptr<RunningRoutine> running_;
};

/// Runs routines, which stop when it is destroyed. Every component has one; any other object may hold one.
/// Due routines resume in the order of their last wait. An exception is logged and ends only its routine.
class RoutineHost {
 public:
  RoutineHost() = default;
  RoutineHost(const RoutineHost&) = delete;
  RoutineHost& operator=(const RoutineHost&) = delete;
  ~RoutineHost() { StopAll(); }

  /// The first step runs inside this call. The name serves only to stop it.
  RoutineHandle Run(Routine routine, std::string name = {});
  RoutineHandle Run(std::function<Routine()> lambda, std::string name = {});
  void Stop(std::string_view name);
  void StopAll();
  bool IsRunning(std::string_view name) const;

 private:
  std::vector<std::weak_ptr<RunningRoutine>> routines_;
};

}  // namespace nuvo
