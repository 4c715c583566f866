#include "game/widgets/TouchAnimation.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/widgets/GameButtonSignals.h"

namespace nuvo {

NUVO_COMPONENT(GameButtonTouchDownUpView, useAnimation, allowTouch);

void GameUITouchDownAnimationCommand::Execute() { ScaleTo(*transform, Vec3(1.1f), 0.1f); }

// As a tween, so that it takes the scale from the press's tween and leaves the node's other tweens alone.
void GameUITouchUpAnimationCommand::Execute() { ScaleTo(*transform, Vec3(1), 0).From(Vec3(1)); }

void GameButtonTouchDownUpView::OnPointerDown(const PointerEvent&) {
  tookPress_ = TakesTouch();
  grown_ = useAnimation && tookPress_;
  if (grown_) touchDownAnimSignal->Dispatch(GetNode());
}

void GameButtonTouchDownUpView::OnPointerUp(const PointerEvent&) {
  if (std::exchange(grown_, false)) touchUpAnimSignal->Dispatch(GetNode());
}

}  // namespace nuvo
