#pragma once

#include <optional>

#include "engine/flow/Signal.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace nuvo {

/// Turns touches into gestures while it is enabled, over the interface too. The wheel makes a pinch and a drag with
/// the right button a two-finger drag. Two fingers either drag or pinch; a swipe is a drag that was let go in motion.
class GestureRecognizer : public Component {
 public:
  Signal<TapGesture> tapped, longPressed;
  Signal<DragGesture> dragged, twoFingerDragged;
  Signal<PinchGesture> pinched;
  Signal<SwipeGesture> swiped;
  Signal<Touch> fingerDown, fingerUp;

  void Update() override;
  /// Ends the gestures under way.
  void OnDisable() override;

 private:
  /// What the fingers on the screen are doing. It lasts until their number changes.
  struct Hold {
    enum class Kind { Undecided, LongPress, Drag, Pinch };

    int fingers = 1;
    Kind kind = Kind::Undecided;
    Vec2 start{0}, position{0};
    float gap = 0;
    float startTime = 0, lastMoveTime = 0;
    /// The game time of the press, as the gestures report it.
    double pressTime = 0;
  };

  void Begin(int fingers, Vec2 position, float gap);
  void Continue(Vec2 position, float gap);
  /// Only a finger that was `lifted`, not joined or cancelled, taps or swipes.
  void End(bool lifted);
  void FollowWheel();
  Signal<DragGesture>& DragSignal(const Hold& hold) { return hold.fingers == 1 ? dragged : twoFingerDragged; }

  std::optional<Hold> hold_;
  /// What is left of the pinch that the wheel has asked for, while that is under way.
  std::optional<float> wheelPinch_;
  double wheelPressTime_ = 0;
};

}  // namespace nuvo
