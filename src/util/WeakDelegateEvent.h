/*
 * Calls a list of callbacks that it holds by weak pointers, so the subscriber must keep its shared
 * pointer for as long as it wants calls. Invoke first drops expired entries, then calls the living
 * ones in the order they were added.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace nuvo {

/// A list of callbacks that keeps none of them alive.
template <class... Args>
class WeakDelegateEvent {
 public:
  using Callback = std::shared_ptr<const std::function<void(Args...)>>;

  // A callback added twice is called twice, and one Remove takes out both entries.
  void Add(const Callback& callback) { callbacks_.push_back(callback); }
  void Remove(const Callback& callback) {
    // An expired entry locks to null, so Remove(nullptr) sweeps out exactly the dead ones.
    std::erase_if(callbacks_, [&](const auto& each) { return each.lock() == callback; });
  }

  void Invoke(Args... args) {
    Remove(nullptr);
    // Iterating over a copy lets a callback add or remove entries during the round. One added then
    // waits for the next Invoke; one removed is still called in this round if it is alive.
    for (const auto& each : std::vector(callbacks_)) {
      if (const Callback callback = each.lock()) {
        Log::Info("calling delegate {}", fmt::ptr(callback.get()));
        (*callback)(args...);
      }
    }
  }

 private:
  std::vector<typename Callback::weak_type> callbacks_;
};

}  // namespace nuvo
