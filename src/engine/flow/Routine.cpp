/*
 * Drives coroutines step by step. A step goes down to the innermost nested routine and returns at
 * its next wait, which Waiting then reports from that same level. A nested routine that ends lets
 * its parent go on within the step, and its exception comes out of the parent's co_await.
 */
#include "engine/flow/Routine.h"

#include "engine/core/Time.h"

namespace nuvo {

Routine& Routine::operator=(Routine&& other) noexcept {
  // The new handle is in place before `old` destroys the former coroutine. Moving onto itself
  // changes nothing.
  const Routine old(std::exchange(handle_, std::exchange(other.handle_, {})));
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Step() {
  if (!handle_ || handle_.done()) return false;
  Promise& promise = handle_.promise();
  auto ownerIsGone = [&] { return promise.hasOwner_ && promise.owner_.expired(); };
  // Goes round again when the resumed body awaited another routine, so that one starts in this
  // step, not a frame later.
  do {
    if (ownerIsGone()) return false;
    if (promise.nested_.handle_) {
      try {
        if (promise.nested_.Step()) return true;
      } catch (...) {
        promise.error_ = std::current_exception();
      }
      promise.nested_ = {};
      // Destroying the nested routine's locals may have ended the owner, so it is asked again
      // before resuming.
      if (ownerIsGone()) return false;
    }
    handle_.resume();
  } while (!handle_.done() && promise.nested_.handle_);
  if (handle_.done()) promise.Rethrow();
  return !handle_.done();
}

Wait Routine::Waiting() const {
  if (!handle_) return {};
  const Promise& promise = handle_.promise();
  return promise.nested_.handle_ ? promise.nested_.Waiting() : promise.wait_;
}

Routine::Promise::Resume Routine::Promise::await_transform(Wait wait) {
  wait_ = std::move(wait);
  return {{}, *this};
}

Routine::Promise::Resume Routine::Promise::await_transform(Routine nested) {
  // An empty routine becomes one that ends at once; otherwise Step would stop here and report the
  // previous wait.
  nested_ = nested.handle_ ? std::move(nested) : Frames(0);
  return {{}, *this};
}

void Routine::Promise::Own(const Tracked& owner) {
  hasOwner_ = true;
  owner_ = owner.GetLife();
  keptOwner_ = owner.KeepAlive();
}

void Routine::Promise::Rethrow() {
  // Cleared as it is thrown, or a parent that caught it would get it again at its next co_await.
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

Routine Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

Routine Until(std::function<bool()> condition, Bound bound) {
  if (!condition()) co_await Wait{Wait::Kind::Condition, 0, std::move(condition), std::move(bound)};
}

Routine Frames(int count) {
  for (int frame = 0; frame < count; ++frame) co_await NextFrame();
}

Routine CountPeriods(double periodSeconds, std::function<bool(int64_t period)> onPeriod) {
  const double began = Time::Exact();
  for (int64_t counted = 0;;) {
    // Wakes on the frame that brings the next period, which may bring more.
    const double next = began + double(Time::PeriodsSince(began, periodSeconds) + 1) * periodSeconds;
    co_await Seconds(float(next - Time::Exact()));
    // If `counted` is 1 and `due` is 3, the handler hears 2 and 3 in this frame.
    for (const int64_t due = Time::PeriodsSince(began, periodSeconds); counted < due;) {
      if (!onPeriod(++counted)) co_return;
    }
  }
}

Routine RealSeconds(float seconds) {
  const double due = Time::ExactReal() + seconds;
  do co_await NextFrame();
  while (Time::ExactReal() < due);
}

// The parameter lives in this coroutine's frame, which keeps the captures that the inner coroutine
// reads through the lambda.
Routine Owning(std::function<Routine()> lambda) { co_await lambda(); }

}  // namespace nuvo
