/*
 * Turns the state of a node and its component into hook calls, and starts the component's
 * routines. Refresh works out whether the component should be live, compares that with live_ and
 * runs the hooks that are due; SetEnabled and RunDestroyHooks both go through it. Routines and
 * delayed calls sit in separate hosts, so stopping one kind leaves the other running.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace nuvo {
namespace {

Routine CallAfter(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

Routine CallRepeatedly(float firstSeconds, float everySeconds, std::function<void()> call) {
  // With 2 and 0.5 the calls come about 2, 2.5 and 3 seconds after the start.
  for (float seconds = firstSeconds;; seconds = everySeconds) {
    co_await Seconds(seconds);
    Guarded("a repeated call", call);
  }
}

}  // namespace

const std::string& Component::Name() const { return node_->name; }

Vec3 Component::Position() const { return node_->Position(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (created_) Refresh();
}

void Component::DestroyComponent() { World::Get().DestroyAtFrameEnd(*this); }

RoutineHandle Component::Run(Routine routine, std::string name) {
  if (node_->IsActive() && IsAlive()) return routines_.Run(std::move(routine), std::move(name));
  Log::Info("{} on {} is inactive and starts no routine", TypeName(typeid(*this)), node_->Path());
  return {};
}

RoutineHandle Component::Run(std::function<Routine()> lambda, std::string name) {
  // A coroutine lambda's captures live in the closure, not in the coroutine's frame, so the
  // closure must last as long as the routine.
  return Run(Owning(std::move(lambda)), std::move(name));
}

RoutineHandle Component::Invoke(float seconds, std::function<void()> call, std::string name) {
  return calls_.Run(CallAfter(seconds, std::move(call)), std::move(name));
}

RoutineHandle Component::InvokeRepeating(float firstSeconds, float everySeconds, std::function<void()> call,
                                         std::string name) {
  return calls_.Run(CallRepeatedly(firstSeconds, everySeconds, std::move(call)), std::move(name));
}

void Component::Refresh() {
  if (node_->IsActive() && !created_ && !dying_) {
    created_ = true;
    World::Get().Track(*this);
    RunHook(&Component::OnCreate);
  }
  // Worked out only after OnCreate, which may itself have disabled the component.
  const bool live = created_ && enabled_ && node_->IsActive() && !dying_;
  // live_ changes before the hook runs, so a Refresh from inside the hook does not run it again.
  if (std::exchange(live_, live) != live) RunHook(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunDestroyHooks() {
  if (std::exchange(dying_, true)) return;
  // With dying_ set this can only end the live state: OnDisable comes before OnDestroy, and a
  // component not yet created stays so.
  Refresh();
  if (created_) RunHook(&Component::OnDestroy);
}

void Component::RunHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    LogException();
  }
}

void Component::LogException() const {
  Log::CurrentException(fmt::format("{} on {}", TypeName(typeid(*this)), node_->Path()));
}

}  // namespace nuvo
