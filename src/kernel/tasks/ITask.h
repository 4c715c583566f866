#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Describe.h"
#include "engine/flow/Signal.h"

namespace nuvo {

enum class TaskEnding { Cancelled, Timeout, Done, Exception };
NUVO_ENUM(TaskEnding, Cancelled, Timeout, Done, Exception)

enum class TaskState { Ready, Started, Paused, Done };
NUVO_ENUM(TaskState, Ready, Started, Paused, Done)

constexpr bool IsOk(TaskEnding ending) { return ending == TaskEnding::Done; }
constexpr bool IsRunning(TaskState state) { return state == TaskState::Started || state == TaskState::Paused; }
constexpr bool IsDone(TaskState state) { return state == TaskState::Done; }

class ITask;
using TaskPtr = std::shared_ptr<ITask>;
using TaskHandler = std::function<void(TaskEnding)>;

inline constexpr float kNoTimeout = -1;

class IProgress {
 public:
  virtual ~IProgress() = default;
  /// 0 to 1.
  virtual float Progress() const = 0;
};

/// A unit of work that takes frames and ends once. It is held by a TaskPtr, and keeps itself alive while it runs.
/// A routine can await a started one.
class ITask : public IProgress, public Tracked, public std::enable_shared_from_this<ITask> {
 public:
  virtual TaskState State() const = 0;
  bool IsDone() const { return nuvo::IsDone(State()); }
  virtual Signal<TaskEnding>& Done() = 0;

  /// The first step runs inside this call. `timeout` is in seconds; each kind of task says on which clock.
  virtual TaskPtr Start(float timeout = kNoTimeout) = 0;
  /// The handler has no owner. One that uses an object which may go first listens to Done instead.
  TaskPtr Start(TaskHandler resultHandler, float timeout = kNoTimeout) {
    Done().Listen(nullptr, std::move(resultHandler));
    return Start(timeout);
  }

  /// Asks the task to stop.
  virtual void Cancel() = 0;
  void Cancel(TaskHandler resultHandler) {
    Done().Listen(nullptr, std::move(resultHandler));
    Cancel();
  }

  /// Runs the task to its end inside this call, with no frames in between.
  virtual TaskEnding Handle() = 0;

  virtual float StartTime() const = 0;
  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string name) = 0;

  std::shared_ptr<const void> KeepAlive() const override { return weak_from_this().lock(); }
};

/// What every kind of task keeps.
class BaseTask : public ITask {
 public:
  TaskState State() const override { return state_; }
  Signal<TaskEnding>& Done() override { return done_; }
  float StartTime() const override { return startTime_; }
  const std::string& Name() const override { return name_; }
  void SetName(std::string name) override { name_ = std::move(name); }
  float Progress() const override { return progress_; }

 protected:
  /// Ends the task, unless it has ended already.
  virtual void InvokeDone(TaskEnding ending) {
    if (std::exchange(state_, TaskState::Done) != TaskState::Done) done_.Dispatch(ending);
  }

  TaskState state_ = TaskState::Ready;
  float startTime_ = 0;
  float progress_ = 0;

 private:
  Signal<TaskEnding> done_;
  std::string name_;
};

}  // namespace nuvo
