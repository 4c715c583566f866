/*
 * Answers where the pointer is, over the interface or in the world, and turns a press that moves
 * far enough into one swipe signal. GestureController keeps the press between frames in two flags
 * and a start point.
 */
#include "util/Touches.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Pointers.h"

namespace nuvo {

NUVO_COMPONENT(GestureController, dragThreshold);

bool TouchUtils::IsTouchingInterface() {
  return Pointers::IsOverInterface() || std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
           return Pointers::IsOverInterface(touch.fingerId);
         });
}

Vec3 TouchUtils::TouchPointToWorldPoint(const Camera& contentCamera) {
  // The depth is the camera's distance from the plane z = 0: a camera at z = -10 asks for the
  // point 10 away.
  return contentCamera.ScreenToWorldPoint({Input::PointerPosition(), std::abs(contentCamera.Position().z)});
}

void GestureController::Update() {
  if (Input::PointerPressed()) {
    isMouseDown_ = true;
    firstTouchPosition_ = Input::PointerPosition();
  }
  // isDrag_ stays set until Reset, so a press reports one swipe at most. The release is handled
  // last, so movement seen in the releasing frame still counts.
  if (isMouseDown_ && !isDrag_ && glm::distance(Input::PointerPosition(), firstTouchPosition_) > dragThreshold) {
    isDrag_ = true;
    Log::Info("GestureController.OnBeginDrag");
    Log::Info("Swipe detected");
    onSwipeEvent.Dispatch();
  }
  if (Input::PointerReleased()) Reset();
}

}  // namespace nuvo
