#pragma once

#include "engine/flow/Command.h"
#include "engine/ui/PointerEvents.h"
#include "presentation/views/GameView.h"

namespace nuvo {

struct GameUITouchDownAnimationSignal;
struct GameUITouchUpAnimationSignal;

/// Grows a pressed element.
class GameUITouchDownAnimationCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<Node> transform{this};
};

/// Gives a released element its size back at once, even if it is still growing.
class GameUITouchUpAnimationCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<Node> transform{this};
};

/// An element that grows while it is pressed.
class GameButtonTouchDownUpView : public GameView, public PressHandler, public TouchGate {
 public:
  bool useAnimation = true, allowTouch = true;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  bool TakesTouch() const override { return allowTouch; }

 protected:
  /// A tap is judged by its press: one pressed while the element took no touch does nothing when it is lifted.
  bool TookPress() const { return tookPress_; }

 private:
  bool grown_ = false, tookPress_ = false;
  Inject<GameUITouchDownAnimationSignal> touchDownAnimSignal{this};
  Inject<GameUITouchUpAnimationSignal> touchUpAnimSignal{this};
};

}  // namespace nuvo
