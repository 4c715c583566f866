#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"

namespace nuvo {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its left button is down. Positions are pixels from the bottom left.
struct Touch {
  /// The lowest number that was free when it began.
  int fingerId = 0;
  Vec2 position{0};
  /// Since the last frame.
  Vec2 delta{0};
  TouchPhase phase = TouchPhase::Began;

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Escape is the back key.
enum class Key { Escape, Enter, Backspace, Space, Left, Right, Up, Down };

/// This frame's raw input. However quick a tap or a key stroke is, its press and its release get a frame each.
namespace Input {

/// The oldest first. A touch is still listed in the frame in which it ends.
std::span<const Touch> Touches();
/// Where the first touch is, or else where the mouse or a finger was last seen.
Vec2 PointerPosition();
/// The first touch began in this frame, is down, or ended in this frame.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

/// The mouse while its right button is down, which stands for two fingers side by side; otherwise null.
const Touch* RightDrag();
/// Notches turned in this frame; away from the player is positive.
float Wheel();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);
/// UTF-8.
const std::string& TypedText();

}  // namespace Input
}  // namespace nuvo
