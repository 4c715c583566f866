/*
 * Turns the reports of InputFeed into a picture of one frame, which the Input functions read. An
 * InputFeed call only queues a closure; BeginFrame, which runs in Phase::Input, clears what lasted
 * one frame and then applies the queue from its front. A report that would hide something this
 * frame has yet to show answers false, stays in front and is tried again in the next frame, with
 * all later ones waiting behind it. So the order of reports is kept, and a report that answers
 * false must bear being run again.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Service.h"
#include "engine/input/InputFeed.h"

namespace nuvo {
namespace {

// Negative, so that the mouse never shares a key of `fingerIds` with a finger.
constexpr int64_t kMouseFinger = -1;

bool BeganOrEnded(const Touch& touch) { return touch.phase == TouchPhase::Began || touch.IsLifted(); }

/// Move and Lift answer false when they must wait for the next frame.
bool Move(Touch* touch, Vec2 position) {
  if (!touch || touch->position == position) return true;
  if (BeganOrEnded(*touch)) return false;
  // Several moves in one frame add up: from x = 10 to 14 and then 19 gives a delta of 9.
  touch->delta += position - touch->position;
  touch->position = position;
  touch->phase = TouchPhase::Moved;
  return true;
}

bool Lift(Touch* touch, TouchPhase phase = TouchPhase::Ended) {
  if (!touch || touch->IsLifted()) return true;
  // A touch that began or moved in this frame must show that first. A press and a lift queued
  // together give Began in one frame and Ended in the next.
  if (touch->phase != TouchPhase::Stationary) return false;
  touch->phase = phase;
  return true;
}

void Settle(Touch& touch) {
  touch.phase = TouchPhase::Stationary;
  touch.delta = Vec2(0);
}

struct Devices {
  /// Applies one report, or answers false to hold it and all later ones back for a frame.
  using Report = std::function<bool(Devices&)>;
  using Keys = std::bitset<32>;

  Devices() {
    Frame::Every(Phase::Input, [this] { BeginFrame(); });
  }

  void BeginFrame() {
    // This must come before the touches are erased: WithId finds the touch there, and its result
    // is used without a null check.
    std::erase_if(fingerIds, [&](const auto& finger) { return WithId(finger.second)->IsLifted(); });
    std::erase_if(touches, std::mem_fn(&Touch::IsLifted));
    std::ranges::for_each(touches, Settle);
    if (rightDrag && rightDrag->IsLifted()) rightDrag.reset();
    if (rightDrag) Settle(*rightDrag);
    wheel = 0;
    pressed = released = {};
    typed.clear();
    while (!queue.empty() && queue.front()(*this)) queue.pop_front();
  }

  Touch* WithId(int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
  }

  Touch* TouchOf(int64_t finger) { return fingerIds.contains(finger) ? WithId(fingerIds[finger]) : nullptr; }
  Touch* RightDrag() { return rightDrag ? &*rightDrag : nullptr; }

  bool Press(int64_t finger, Vec2 position) {
    // A second press of a finger that is still down is dropped. One that lifted in this frame
    // makes the new press wait, so that its end is seen.
    if (const Touch* earlier = TouchOf(finger)) return !earlier->IsLifted();
    int fingerId = 0;
    while (WithId(fingerId)) ++fingerId;
    fingerIds[finger] = fingerId;
    touches.push_back({.fingerId = fingerId, .position = position});
    lastSeen = position;
    return true;
  }

  std::deque<Report> queue;
  std::vector<Touch> touches;
  std::map<int64_t, int> fingerIds;
  std::optional<Touch> rightDrag;
  // `mouse` is where a mouse button goes down; `lastSeen` follows the fingers too.
  Vec2 mouse{-1}, lastSeen{-1};
  float wheel = 0;
  Keys held, pressed, released;
  std::string typed;
};

Devices& State() { return Service<Devices>(); }
void Queue(Devices::Report report) { State().queue.push_back(std::move(report)); }
const Touch* FirstTouch() { return State().touches.empty() ? nullptr : &State().touches.front(); }

}  // namespace

namespace Input {

std::span<const Touch> Touches() { return State().touches; }
Vec2 PointerPosition() { return FirstTouch() ? FirstTouch()->position : State().lastSeen; }
bool PointerPressed() { return FirstTouch() && FirstTouch()->phase == TouchPhase::Began; }
bool PointerHeld() { return FirstTouch() && !FirstTouch()->IsLifted(); }
bool PointerReleased() { return FirstTouch() && FirstTouch()->IsLifted(); }
const Touch* RightDrag() { return State().RightDrag(); }
float Wheel() { return State().wheel; }
bool KeyPressed(Key key) { return State().pressed[size_t(key)]; }
bool KeyHeld(Key key) { return State().held[size_t(key)]; }
bool KeyReleased(Key key) { return State().released[size_t(key)]; }
const std::string& TypedText() { return State().typed; }

}  // namespace Input

namespace InputFeed {

void MoveMouse(Vec2 position) {
  Queue([=](Devices& devices) {
    // If the left touch moves but the right drag has to wait, the retry finds the touch already in
    // place and adds no delta twice.
    if (!Move(devices.TouchOf(kMouseFinger), position) || !Move(devices.RightDrag(), position)) return false;
    devices.mouse = devices.lastSeen = position;
    return true;
  });
}

void SetMouseButton(MouseButton button, bool down) {
  Queue([=](Devices& devices) {
    if (button == MouseButton::Left)
      return down ? devices.Press(kMouseFinger, devices.mouse) : Lift(devices.TouchOf(kMouseFinger));
    if (!down) return Lift(devices.RightDrag());
    if (!devices.rightDrag) devices.rightDrag = Touch{.position = devices.mouse};
    return !devices.rightDrag->IsLifted();
  });
}

void TurnWheel(float notches) {
  Queue([=](Devices& devices) {
    devices.wheel += notches;
    return true;
  });
}

void PressFinger(int64_t finger, Vec2 position) {
  Queue([=](Devices& devices) { return devices.Press(finger, position); });
}

void MoveFinger(int64_t finger, Vec2 position) {
  Queue([=](Devices& devices) {
    if (!Move(devices.TouchOf(finger), position)) return false;
    devices.lastSeen = position;
    return true;
  });
}

void LiftFinger(int64_t finger) {
  Queue([=](Devices& devices) { return Lift(devices.TouchOf(finger)); });
}

void SetKey(Key key, bool down) {
  Queue([bit = size_t(key), down](Devices& devices) {
    // A key changes once a frame, and not after text in the same frame, since `pressed` and
    // `typed` could not tell which came first.
    if (devices.pressed[bit] || devices.released[bit] || !devices.typed.empty()) return false;
    // A repeated down counts as pressed again. An up for a key that is not held, as after
    // CancelAll, shows no release.
    if (down || devices.held[bit]) (down ? devices.pressed : devices.released).set(bit);
    devices.held[bit] = down;
    return true;
  });
}

void Type(std::string text) {
  Queue([text = std::move(text)](Devices& devices) {
    // The counterpart of the wait in SetKey: typing "a", Backspace and "b" at once takes three
    // frames.
    if (devices.pressed.any()) return false;
    devices.typed += text;
    return true;
  });
}

void CancelAll() {
  Queue([](Devices& devices) {
    devices.held = {};
    bool done = Lift(devices.RightDrag(), TouchPhase::Canceled);
    // `&=` does not stop at the first refusal, so each touch that can be cancelled now is, and the
    // retry deals with the rest.
    for (Touch& touch : devices.touches) done &= Lift(&touch, TouchPhase::Canceled);
    return done;
  });
}

}  // namespace InputFeed
}  // namespace nuvo
