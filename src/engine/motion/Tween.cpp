/*
 * Starts tweens, changes them through their handles and steps them once a frame in the tween
 * phase. StartTween appends a state to one shared list that owns it, while a Tween holds only a
 * weak pointer, so calls on a finished one do nothing. Cancelling just marks a state as ended, and
 * the next step drops it. List order is the order of starting, by which a beginning tween finds
 * the earlier ones it overrules.
 */
#include "engine/motion/Tween.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/motion/TweenState.h"
#include "engine/scene/Node.h"

namespace nuvo {
namespace {

/// Frame times are rounded, and a tween of thirty sixtieths must not take thirty-one frames.
constexpr double kTimeTolerance = 1e-5;

bool IsLive(const TweenState& tween) { return !tween.ended && tween.node; }

class Tweener {
 public:
  /// Oldest first.
  std::vector<std::shared_ptr<TweenState>> tweens;

  Tweener() {
    Frame::Every(Phase::Tweens, [this] {
      // The count is taken beforehand, so a tween that a callback starts is appended and waits for
      // the next frame. Removal comes after the loop, which keeps the indexes valid.
      for (size_t index = 0, count = tweens.size(); index < count; ++index)
        if (IsLive(*tweens[index]) && !Guarded("a tween", [&] { Advance(index); })) tweens[index]->ended = true;
      std::erase_if(tweens, [](const auto& tween) { return !IsLive(*tween); });
    });
  }

 private:
  void Advance(size_t index) {
    TweenState& tween = *tweens[index];
    const float delta = tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
    tween.elapsed += delta;
    // Delay makes the elapsed time negative, so nothing is read or set until it rises above 0.
    // While the clock stands still, even a tween of zero seconds waits.
    if (delta == 0 || tween.elapsed <= 0) return;
    if (!tween.begun) Begin(index);

    const bool isOver =
        tween.seconds <= 0 || (tween.legs >= 0 && tween.elapsed + kTimeTolerance >= double(tween.seconds) * tween.legs);
    if (!tween.overruled) tween.set(*tween.node, isOver ? (tween.pingPong ? tween.from : tween.to) : Value(tween));
    // The mark is set before the callback runs, which therefore sees IsRunning as false. If the
    // setter cancelled this tween, the exchange gives true and the callback is skipped.
    if (isOver && !std::exchange(tween.ended, true) && tween.onComplete) tween.onComplete();
  }

  void Begin(size_t index) {
    TweenState& tween = *tweens[index];
    tween.begun = true;
    if (!tween.hasFrom) tween.from = tween.get(*tween.node);
    // Shifts the start by whole turns and leaves the target alone: from 350 to 10 the difference
    // becomes 20, so the start turns into -10 and the tween still ends on 10.
    if (tween.wrapsAround) tween.from = tween.to - (glm::mod(tween.to - tween.from + 180.f, 360.f) - 180.f);
    for (size_t earlier = 0; earlier < index; ++earlier) {
      TweenState& other = *tweens[earlier];
      if (other.begun && (other.property & tween.property) && other.node == tween.node) other.overruled = true;
    }
  }

  static Vec4 Value(const TweenState& tween) {
    // With 2 seconds a leg and 2.5 elapsed, legs is 1.25 and t is 0.25; a ping-pong is then on its
    // way back and eases 0.75. Advance ends a tween of zero seconds without coming to this
    // division.
    const double legs = tween.elapsed / tween.seconds;
    const float t = float(legs - std::floor(legs));
    const bool returning = tween.pingPong && int64_t(legs) % 2 == 1;
    return glm::mix(tween.from, tween.to, Eased(tween.ease, returning ? 1 - t : t));
  }
};

}  // namespace

Tween StartTween(TweenState state) {
  if (!state.node) return {};
  return Tween(Service<Tweener>().tweens.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

Tween Tween::Delay(float seconds) const {
  if (const auto state = state_.lock()) state->elapsed = -seconds;
  return *this;
}

Tween Tween::Repeat(int times) const {
  if (const auto state = state_.lock()) state->legs = times;
  return *this;
}

// Legs count one way, so 2 becomes 4, and -1 becomes -2, which still means no end.
Tween Tween::PingPong(int times) const {
  if (const auto state = state_.lock()) state->pingPong = true;
  return Repeat(times * 2);
}

Tween Tween::Unscaled(bool unscaled) const {
  if (const auto state = state_.lock()) state->unscaled = unscaled;
  return *this;
}

Tween Tween::From(float value) const { return From(Vec4(value)); }
Tween Tween::From(Vec2 value) const { return From(Vec4(value, 0, 0)); }
Tween Tween::From(Vec3 value) const { return From(Vec4(value, 0)); }
Tween Tween::From(Color value) const { return From(value.ToVec4()); }

Tween Tween::From(Vec4 value) const {
  if (const auto state = state_.lock(); state && state->node) {
    state->from = value;
    state->hasFrom = true;
    state->set(*state->node, value);
  }
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (const auto state = state_.lock()) state->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsRunning() const {
  const auto state = state_.lock();
  return state && IsLive(*state);
}

void Tween::Cancel() const {
  if (const auto state = state_.lock()) state->ended = true;
}

// Polls the handle, so cancelling or the node's death also ends the wait. The bound is the time
// left: 3 runs of 0.5 seconds with an untouched delay of 1 give 2.5 before the margin.
Tween::operator Wait() const {
  Wait wait{Wait::Kind::Condition, 0, [tween = *this] { return !tween.IsRunning(); }};
  if (const auto state = state_.lock(); state && IsLive(*state)) {
    // One that repeats without end is given one run, since whoever awaits it expects it to end.
    const double left = double(state->seconds) * std::max(state->legs, 1) - state->elapsed;
    wait.bound = {fmt::format("a tween of {}", state->node->Path()), float(std::max(left, 0.0)) + kBoundMarginSeconds,
                  state->unscaled ? Bound::Clock::Real : Bound::Clock::Game};
  }
  return wait;
}

void CancelTweens(const Node* node) {
  for (const auto& tween : Service<Tweener>().tweens) tween->ended |= tween->node == node;
}

bool IsTweening(const Node* node) {
  return std::ranges::any_of(Service<Tweener>().tweens,
                             [&](const auto& tween) { return IsLive(*tween) && tween->node == node; });
}

}  // namespace nuvo
