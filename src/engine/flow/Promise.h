#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/flow/Routine.h"
#include "engine/flow/Signal.h"

namespace nuvo {

/// A result that comes later: `Promise<>`, `Promise<int>`. Copies share it. It settles once, and a handler added
/// afterwards runs at once. Handlers are a signal's listeners: they end with their owner.
template <class... Values>
class Promise {
 public:
  static Promise Resolved(Values... values) {
    Promise promise;
    promise.Resolve(std::move(values)...);
    return promise;
  }

  static Promise Rejected(std::string reason) {
    Promise promise;
    promise.Reject(std::move(reason));
    return promise;
  }

  void Resolve(Values... values) const {
    if (!IsPending()) return;
    state_->values.emplace(std::move(values)...);
    Deliver(state_);
  }

  void Reject(std::string reason) const {
    if (!IsPending()) return;
    state_->reason = std::move(reason);
    Deliver(state_);
  }

  /// The handler takes the values.
  template <class Owner, class Handler>
  Promise Then(Owner owner, Handler handler) const {
    state_->resolved.ListenOnce(owner, std::move(handler));
    return Delivered();
  }

  /// The handler takes the reason.
  template <class Owner, class Handler>
  Promise Catch(Owner owner, Handler handler) const {
    state_->rejected.ListenOnce(owner, std::move(handler));
    return Delivered();
  }

  template <class Owner, class Handler>
  Promise Finally(Owner owner, Handler handler) const {
    state_->settled.ListenOnce(owner, std::move(handler));
    return Delivered();
  }

  bool IsPending() const { return !IsResolved() && !IsRejected(); }
  bool IsResolved() const { return state_->values.has_value(); }
  bool IsRejected() const { return state_->reason.has_value(); }
  operator Wait() const {
    return {Wait::Kind::Condition, 0, [promise = *this] { return !promise.IsPending(); }};
  }

 private:
  struct State {
    std::optional<std::tuple<Values...>> values;
    std::optional<std::string> reason;
    Signal<Values...> resolved;
    Signal<std::string> rejected;
    Signal<> settled;
  };

  Promise Delivered() const {
    const Promise self = *this;
    if (!IsPending()) Deliver(state_);
    return self;
  }

  static void Deliver(std::shared_ptr<State> state) {
    if (state->values) std::apply([&](const auto&... values) { state->resolved.Dispatch(values...); }, *state->values);
    if (state->reason) state->rejected.Dispatch(*state->reason);
    state->settled.Dispatch();
    // A handler often holds its own promise.
    state->resolved.RemoveAllListeners();
    state->rejected.RemoveAllListeners();
    state->settled.RemoveAllListeners();
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace nuvo
