/*
 * Passes gestures from the recognizer to the game's signals while nothing blocks them. OnRegister
 * ties each source to its signal through Forward, and EnableGesture decides.
 */
#include "game/flow/NuvoFingerGestureController.h"

#include "engine/input/GestureRecognizer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/widgets/ScreenMaskControl.h"
#include "kernel/facade/IModalityManager.h"

namespace nuvo {

NUVO_COMPONENT(NuvoFingerGestureController, m_ScreenMask);

bool NuvoFingerGestureController::EnableGesture() const {
  return gesturesEnabled_ && !modalityManager->IsModalPresent() && !m_ScreenMask->IsMaskPresent();
}

template <class Gesture>
void NuvoFingerGestureController::Forward(Signal<Gesture>& from, Signal<Gesture>& to) {
  // The question is asked anew for each gesture, so a popup that opens in mid-drag cuts off the
  // rest of it. Nothing is stored for later.
  from.Listen(this, [this, &to](const Gesture& gesture) {
    if (EnableGesture()) to.Dispatch(gesture);
  });
}

void NuvoFingerGestureController::OnRegister() {
  enableGestureController->Listen(this, [this](bool enable) { gesturesEnabled_ = enable; });

  const Ref<GestureRecognizer> recognizer = GetNode().GetOrAdd<GestureRecognizer>();
  Forward(recognizer->tapped, *tapGestureSignal);
  Forward(recognizer->dragged, *dragGestureSignal);
  Forward(recognizer->pinched, *pinchGestureSignal);
  Forward(recognizer->swiped, *swipeGestureSignal);
  Forward(recognizer->twoFingerDragged, *twoFingerDragGestureSignal);
}

}  // namespace nuvo
