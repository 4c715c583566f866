#pragma once

#include "engine/core/Math.h"

/// What a GestureRecognizer reports. Positions are pixels from the bottom left. Movements and distances are in canvas
/// units (pixels of a screen 768 high), so that a gesture does the same in a window of any size.
///
/// Each gesture carries `pressTime`, the game time (`Time::Exact`) of the press that began it: the start of the frame
/// that brought the press, which came at some moment of it. A tap is known only when the finger lifts, a frame or more
/// later, and a frame may be a third of a second long: what the moment of a press decides counts from this. A pinch by
/// the wheel counts from the frame in which the wheel began to turn.
namespace nuvo {

enum class GesturePhase { Started = 1, Updated, Ended };

enum class SwipeDirection {
  Right = 1,
  Left = 2,
  Up = 4,
  Down = 8,
  UpperLeftDiagonal = 16,
  UpperRightDiagonal = 32,
  LowerRightDiagonal = 64,
  LowerLeftDiagonal = 128,
};

struct TapGesture {
  Vec2 position{0};
  double pressTime = 0;
};

struct DragGesture {
  GesturePhase phase = GesturePhase::Started;
  Vec2 position{0}, startPosition{0};
  /// Since the last event; for the first, since the press.
  Vec2 deltaMove{0};
  double pressTime = 0;
};

struct PinchGesture {
  GesturePhase phase = GesturePhase::Started;
  Vec2 position{0};
  /// How much the gap between the fingers has grown since the last event.
  float delta = 0;
  float gap = 0;
  double pressTime = 0;
};

struct SwipeGesture {
  SwipeDirection direction = SwipeDirection::Right;
  Vec2 position{0}, startPosition{0};
  Vec2 move{0};
  double pressTime = 0;
};

}  // namespace nuvo
