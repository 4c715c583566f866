#pragma once

#include "game/flow/GestureSignals.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class IModalityManager;
class ScreenMaskControl;

/// Turns the gestures of the recogniser beside it into the game's gesture signals, so that a popup or the screen mask
/// silences every scene's handlers at once.
class NuvoFingerGestureController : public GameView {
 public:
  Ref<ScreenMaskControl> m_ScreenMask;

  bool EnableGesture() const;

 private:
  void OnRegister() override;
  template <class Gesture>
  void Forward(Signal<Gesture>& from, Signal<Gesture>& to);

  Inject<TapGestureSignal> tapGestureSignal{this};
  Inject<DragGestureSignal> dragGestureSignal{this};
  Inject<PinchGestureSignal> pinchGestureSignal{this};
  Inject<SwipeGestureSignal> swipeGestureSignal{this};
  Inject<TwoFingerDragGestureSignal> twoFingerDragGestureSignal{this};
  Inject<EnableTouchGestureSignal> enableGestureController{this};
  Inject<IModalityManager> modalityManager{this};

  bool gesturesEnabled_ = true;
};

}  // namespace nuvo
