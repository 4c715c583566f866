/*
 * Keeps a signal's listeners as shared records that end by a flag or with their owner, not by
 * being erased at once. Add sweeps out the records that are over before it appends a new one.
 * Notify asks IsOver again just before each call, so a listener that an earlier one removed in the
 * same dispatch stays silent.
 */
#include "engine/flow/Signal.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace nuvo {

struct SignalListener {
  const Tracked* owner;
  Life life;
  std::function<void(const void*)> callback;
  bool once;
  bool removed = false;

  bool IsOver() const { return removed || (owner && life.expired()); }
};

void Subscription::Cancel() const {
  if (const auto listener = listener_.lock()) listener->removed = true;
}

Subscription SignalBase::Add(const Tracked* owner, Callback callback, bool once) {
  std::erase_if(listeners_, [](const auto& listener) { return listener->IsOver(); });
  listeners_.push_back(std::make_shared<SignalListener>(
      SignalListener{owner, owner ? owner->GetLife() : Life(), std::move(callback), once}));
  return Subscription(listeners_.back());
}

void SignalBase::Unlisten(const Tracked* owner) {
  for (const auto& listener : listeners_) listener->removed |= listener->owner == owner;
}

void SignalBase::RemoveAllListeners() {
  // The flag is needed besides the emptied list, because a dispatch under way still holds its own
  // copy of the records.
  for (const auto& listener : std::exchange(listeners_, {})) listener->removed = true;
}

bool SignalBase::HasListeners() const {
  return std::ranges::any_of(listeners_, [](const auto& listener) { return !listener->IsOver(); });
}

void SignalBase::Notify(const void* arguments, std::vector<Instance> (*toInstances)(const void*)) {
  // Both lists are copied first: what runs may change them, or destroy this signal.
  const auto listeners = listeners_;
  for (const Commands& commands : std::vector(commands_)) commands(toInstances(arguments));
  for (const auto& listener : listeners) {
    if (listener->IsOver()) continue;
    // Set before the call, so that a one-time listener that dispatches this signal again is not
    // called twice.
    listener->removed = listener->once;
    Guarded("a signal's listener", [&] { listener->callback(arguments); });
  }
}

}  // namespace nuvo
