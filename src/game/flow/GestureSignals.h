#pragma once

#include "engine/flow/Signal.h"
#include "engine/input/Gestures.h"

namespace nuvo {

/// Gestures anywhere on the screen, the interface included. None comes while a popup or the screen mask is up.
struct TapGestureSignal : Signal<TapGesture> {};
struct DragGestureSignal : Signal<DragGesture> {};
struct PinchGestureSignal : Signal<PinchGesture> {};
struct SwipeGestureSignal : Signal<SwipeGesture> {};
struct TwoFingerDragGestureSignal : Signal<DragGesture> {};

/// Switches all five on or off.
struct EnableTouchGestureSignal : Signal<bool> {};

}  // namespace nuvo
