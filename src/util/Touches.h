#pragma once

#include "engine/flow/Signal.h"
#include "engine/scene/View.h"

namespace nuvo {

class Camera;

namespace TouchUtils {

/// Whether the pointer or any finger is over the interface.
bool IsTouchingInterface();
/// The point under the pointer, as far from the camera as that is from z = 0.
Vec3 TouchPointToWorldPoint(const Camera& contentCamera);

}  // namespace TouchUtils

/// The plainest swipe detector: reports once a press has moved. GestureRecognizer knows directions and speeds.
class GestureController : public View {
 public:
  /// In pixels.
  float dragThreshold = 0.05f;
  Signal<> onSwipeEvent;

  /// Forgets the press under way.
  void Reset() { isDrag_ = isMouseDown_ = false; }

  void Update() override;

 private:
  Vec2 firstTouchPosition_{0};
  bool isDrag_ = false, isMouseDown_ = false;
};

}  // namespace nuvo
