#pragma once

#include <cstdint>
#include <string>

#include "engine/input/Input.h"

namespace nuvo {

enum class MouseButton { Left, Right };

/// How a window, a script or a test reports input. It is queued, and shows in Input from the next Phase::Input on.
/// Positions are pixels from the bottom left.
namespace InputFeed {

void MoveMouse(Vec2 position);
void SetMouseButton(MouseButton button, bool down);
void TurnWheel(float notches);

/// `finger` is any number that is not negative and tells the fingers apart.
void PressFinger(int64_t finger, Vec2 position);
void MoveFinger(int64_t finger, Vec2 position);
void LiftFinger(int64_t finger);

/// A key that repeats is reported as down again.
void SetKey(Key key, bool down);
void Type(std::string text);

/// Cancels all touches and forgets held keys, as when the window loses the focus.
void CancelAll();

}  // namespace InputFeed
}  // namespace nuvo
