/*
 * Trigger starts a row at its first command, and RunFrom makes, injects and executes them in turn.
 * A command still retained after Execute is stored by Hold, which also gives it the callback that
 * Release fires. In a sequence that callback resumes RunFrom at the next index.
 */
#include "engine/flow/Command.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/TypeName.h"
#include "engine/flow/Context.h"

namespace nuvo {
namespace {
struct CommandRoutines : RoutineHost {};
}  // namespace

void Command::Release() {
  retained_ = false;
  // Emptied before the call, so a second Release does nothing. A Release within Execute finds no
  // callback yet, and RunFrom simply goes on.
  if (onRelease_) std::exchange(onRelease_, nullptr)();
}

void Command::Fail() {
  // Set before Release, whose callback reads it to decide whether the sequence continues.
  failed_ = true;
  Release();
}

RoutineHandle Command::Run(Routine routine) { return Service<CommandRoutines>().Run(std::move(routine)); }

CommandRow& CommandRow::InSequence() {
  inSequence_ = true;
  return *this;
}

CommandRow& CommandRow::Once() {
  once_ = true;
  return *this;
}

void CommandRow::Trigger(std::vector<Instance> arguments) {
  if (std::exchange(triggered_, true) && once_) return;
  RunFrom(0, arguments);
}

void CommandRow::RunFrom(size_t first, const std::vector<Instance>& arguments) {
  for (size_t index = first; index < factories_.size(); ++index) {
    const std::shared_ptr<Command> command = factories_[index]();
    Command& made = *command;
    const bool executed = Guarded(TypeName(typeid(made)), [&] {
      context_.InjectInto(made, arguments);
      made.Execute();
    });
    const bool held = executed && made.retained_;
    // The continuation copies the arguments, since the caller's are gone by the time of a later
    // Release.
    if (held) Hold(command, inSequence_ ? [=, this] { RunFrom(index + 1, arguments); } : std::function<void()>());
    // If the second of three is held, the loop stops here and its release runs the third; a throw
    // or a failure drops the third.
    if (inSequence_ && (held || !executed || made.failed_)) return;
  }
}

void CommandRow::Hold(const std::shared_ptr<Command>& command, std::function<void()> next) {
  retained_.push_back(command);
  // The command owns this callback, so a shared pointer to itself in it would keep it alive in a
  // circle.
  command->onRelease_ = [row = Ref(this), held = command.get(), next = std::move(next)] {
    if (!row) return;
    // The row may hold the last owner, and erasing that would destroy the command while its own
    // Release is still running.
    Frame::KeepUntilEnd(held->shared_from_this());
    std::erase(row->retained_, held->shared_from_this());
    if (next && !held->failed_) next();
  };
}

}  // namespace nuvo
