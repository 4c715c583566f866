#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/flow/Inject.h"
#include "engine/flow/RoutineHost.h"

namespace nuvo {

/// Work that a signal triggers. One is made and injected per dispatch, and ends after Execute unless it is retained or
/// one of its member routines still runs. Its listeners and promise handlers end with it, so retain it to wait for
/// them.
class Command : public Injectable, public std::enable_shared_from_this<Command> {
 public:
  virtual void Execute() = 0;

  /// Keeps the command, and holds its sequence, until Release.
  void Retain() { retained_ = true; }
  void Release();
  /// Ends the command and drops the rest of its sequence.
  void Fail();

  /// Runs a routine that no scene change stops. It does not hold the sequence; Retain does.
  RoutineHandle Run(Routine routine);

  std::shared_ptr<const void> KeepAlive() const override { return weak_from_this().lock(); }

 private:
  friend class CommandRow;

  std::function<void()> onRelease_;
  bool retained_ = false;
  bool failed_ = false;
};

/// The commands of one signal: `On<StartSignal>().Run<LoadCommand, StartCommand>().InSequence().Once();`.
class CommandRow : public Tracked {
 public:
  explicit CommandRow(Context& context) : context_(context) {}

  template <class... Commands>
  CommandRow& Run() {
    (factories_.push_back([]() -> std::shared_ptr<Command> { return std::make_shared<Commands>(); }), ...);
    return *this;
  }
  /// Each command waits until the one before is released.
  CommandRow& InSequence();
  /// Only the first dispatch runs the commands.
  CommandRow& Once();
  /// Whether one of its commands is retained.
  bool IsHeld() const { return !retained_.empty(); }

  /// For the context.
  void Trigger(std::vector<Instance> arguments);

 private:
  void RunFrom(size_t first, const std::vector<Instance>& arguments);
  void Hold(const std::shared_ptr<Command>& command, std::function<void()> next);

  Context& context_;
  std::vector<std::shared_ptr<Command> (*)()> factories_;
  std::vector<std::shared_ptr<Command>> retained_;
  bool inSequence_ = false, once_ = false, triggered_ = false;
};

}  // namespace nuvo
