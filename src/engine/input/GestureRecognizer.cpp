#include "engine/input/GestureRecognizer.h"

#include <cmath>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {
namespace {

/// Distances are in canvas units.
constexpr float kDragDistance = 10;
constexpr float kPinchDistance = 24;
constexpr float kSwipeDistance = 50;
constexpr float kLongPressSeconds = 1;
/// A finger that has rested this long before it lifts has not swiped.
constexpr float kSwipeRestSeconds = 0.4f;
constexpr float kPinchPerNotch = 130;
/// The share of the wheel's pinch that each frame delivers, so that a notch zooms smoothly.
constexpr float kWheelEasing = 0.25f;

/// The start of this frame: what the frame brings came at some moment of it.
double FrameStart() { return Time::Exact() - Time::Delta(); }

SwipeDirection DirectionOf(Vec2 move) {
  using enum SwipeDirection;
  // Straight swipes get the wider sectors, since small hands aim roughly.
  const float slope = glm::degrees(std::atan2(std::abs(move.y), std::abs(move.x)));
  if (slope <= 35) return move.x > 0 ? Right : Left;
  if (slope >= 55) return move.y > 0 ? Up : Down;
  if (move.y > 0) return move.x > 0 ? UpperRightDiagonal : UpperLeftDiagonal;
  return move.x > 0 ? LowerRightDiagonal : LowerLeftDiagonal;
}

}  // namespace

void GestureRecognizer::Update() {
  std::vector<Touch> down;
  bool began = false, lifted = false;
  auto note = [&](const Touch& touch) {
    began |= touch.phase == TouchPhase::Began;
    lifted |= touch.phase == TouchPhase::Ended;
    if (!touch.IsLifted()) down.push_back(touch);
  };
  for (const Touch& touch : Input::Touches()) {
    note(touch);
    if (touch.phase == TouchPhase::Began) fingerDown.Dispatch(touch);
    if (touch.IsLifted()) fingerUp.Dispatch(touch);
  }
  if (const Touch* both = Input::RightDrag(); both && down.empty()) {
    note(*both);
    note(*both);
  }

  const int fingers = int(down.size());
  if (hold_ && (began || hold_->fingers != fingers)) End(lifted && fingers == 0);
  if (fingers == 1 || fingers == 2) {
    const Vec2 first = down.front().position, last = down.back().position;
    const float gap = glm::distance(first, last) / Screen::PixelsPerUnit();
    // A finger left over from a pinch starts nothing.
    if (began) Begin(fingers, (first + last) / 2.f, gap);
    if (hold_) Continue((first + last) / 2.f, gap);
  }
  FollowWheel();
}

void GestureRecognizer::OnDisable() {
  if (hold_) End(false);
  if (std::exchange(wheelPinch_, {}))
    pinched.Dispatch({GesturePhase::Ended, Input::PointerPosition(), 0, 0, wheelPressTime_});
}

void GestureRecognizer::Begin(int fingers, Vec2 position, float gap) {
  hold_ = Hold{.fingers = fingers, .start = position, .position = position, .gap = gap};
  hold_->startTime = Time::UnscaledNow();
  hold_->pressTime = FrameStart();
}

void GestureRecognizer::Continue(Vec2 position, float gap) {
  using enum Hold::Kind;
  Hold& hold = *hold_;
  const Vec2 move = (position - hold.position) / Screen::PixelsPerUnit();
  const float growth = gap - hold.gap;
  const bool starts = hold.kind == Undecided || hold.kind == LongPress;
  if (starts) {
    // Spreading one finger from a resting one moves their middle by half as much, and is still a pinch.
    if (std::abs(growth) > glm::length(move)) {
      if (std::abs(growth) < kPinchDistance) return;
      hold.kind = Pinch;
    } else if (glm::length(move) >= kDragDistance * float(hold.fingers)) {
      hold.kind = Drag;
    } else {
      if (hold.kind == LongPress || hold.fingers > 1 || Time::UnscaledNow() < hold.startTime + kLongPressSeconds)
        return;
      hold.kind = LongPress;
      return longPressed.Dispatch({position, hold.pressTime});
    }
  }
  hold.position = position;
  hold.gap = gap;
  if (move != Vec2(0)) hold.lastMoveTime = Time::UnscaledNow();
  const GesturePhase phase = starts ? GesturePhase::Started : GesturePhase::Updated;
  if (hold.kind == Pinch) return pinched.Dispatch({phase, position, growth, gap, hold.pressTime});
  DragSignal(hold).Dispatch({phase, position, hold.start, move, hold.pressTime});
}

void GestureRecognizer::End(bool lifted) {
  using enum Hold::Kind;
  const Hold hold = *std::exchange(hold_, {});
  if (hold.kind == Pinch) pinched.Dispatch({GesturePhase::Ended, hold.position, 0, hold.gap, hold.pressTime});
  if (hold.kind == Drag)
    DragSignal(hold).Dispatch({GesturePhase::Ended, hold.position, hold.start, {}, hold.pressTime});
  if (!lifted || hold.fingers > 1) return;
  if (hold.kind == Undecided) tapped.Dispatch({hold.position, hold.pressTime});
  const Vec2 move = (hold.position - hold.start) / Screen::PixelsPerUnit();
  // The finger lifted at some moment of this frame, which a slow machine may make long: it rested only over the frames
  // before.
  const float rested = Time::UnscaledNow() - Time::UnscaledDelta() - hold.lastMoveTime;
  if (glm::length(move) >= kSwipeDistance && rested <= kSwipeRestSeconds)
    swiped.Dispatch({DirectionOf(move), hold.position, hold.start, move, hold.pressTime});
}

void GestureRecognizer::FollowWheel() {
  const Vec2 position = Input::PointerPosition();
  const float asked = Input::Wheel() * kPinchPerNotch;
  if (!wheelPinch_) {
    if (asked == 0 || hold_ || !IsActiveAndEnabled()) return;
    wheelPinch_ = asked;
    wheelPressTime_ = FrameStart();
    return pinched.Dispatch({GesturePhase::Started, position, 0, 0, wheelPressTime_});
  }
  const float left = *wheelPinch_ + asked;
  if (std::abs(left) < 1) {
    wheelPinch_.reset();
    return pinched.Dispatch({GesturePhase::Ended, position, 0, 0, wheelPressTime_});
  }
  wheelPinch_ = left * (1 - kWheelEasing);
  pinched.Dispatch({GesturePhase::Updated, position, left * kWheelEasing, 0, wheelPressTime_});
}

NUVO_COMPONENT(GestureRecognizer);

}  // namespace nuvo
