/*
 * Lets one button at a time hold the press, moves it with the pointer and brings it back to
 * startPos. A press records the button in the shared PressHolder; a drag needs that hold, swaps it
 * for InDrag and puts the touch mask up until ReleaseDrag. StopDrag then starts IMoveBack, which,
 * when animated, sets InMoveBack for the flight so that OnDrag ignores the pointer meanwhile.
 */
#include "presentation/widgets/NVDragButton.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "presentation/sound/NVSound.h"
#include "presentation/widgets/ITouchMask.h"
#include "presentation/widgets/tools/NVTool.h"

namespace nuvo {
namespace {

/// World units a second.
constexpr float kReturnSpeed = 30;

struct PressHolder {
  Ref<NVDragButton> button;
};

Ref<NVDragButton>& Holder() { return Service<PressHolder>().button; }

}  // namespace

NUVO_COMPONENT(NVDragButton, m_ButtonID, m_SoundType, dragOffset, BackAnimation);

bool NVDragButton::GetEnable() const { return Holder() == this; }

void NVDragButton::OnCreate() {
  GameView::OnCreate();
  localScale_ = GetNode().LocalScale();
}

void NVDragButton::Start() {
  GameView::Start();
  startPos = Position();
}

void NVDragButton::OnDisable() {
  // Neither a release nor a drag end will come now.
  if (GetEnable()) Holder() = nullptr;
  if (InDrag) ReleaseDrag();
  InMoveBack = false;
}

void NVDragButton::OnButtonPress(bool pressed) {
  if (pressed && Holder() && !GetEnable()) return;
  Holder() = pressed ? this : nullptr;
  GetNode().SetLocalScale(localScale_ * (pressed ? 1.1f : 1.f));
  if (onPress) onPress(*this, pressed);
}

void NVDragButton::OnButtonClick() {
  if (!GetEnable()) return;
  sound->Play(m_SoundType);
  if (onClick) onClick(*this);
}

void NVDragButton::OnBeginDrag(const PointerEvent&) {
  if (!GetEnable() || InDrag) return;
  InDrag = true;
  touchMask->SetTouchEnable(false);
  // Gives up the hold and the pressed scale, so a click that arrives after the drag has begun
  // fails GetEnable and stays silent.
  OnButtonPress(false);
  // Caught on its way back, it still belongs where that way ends.
  if (!InMoveBack) startPos = Position();
}

void NVDragButton::OnDrag(const PointerEvent& event) {
  if (!IsFollowing()) return;
  Node& node = GetNode();
  node.SetPosition(Vec3(Vec2(NVTool::GetScreenToUIWorldPos(Vec3(event.position, 0))), Position().z));
  // The node already stands under the pointer here, so ToWorld turns dragOffset into a place
  // measured from the pointer. Done before the line above, it would be measured from the node's
  // old place.
  node.SetPosition(node.ToWorld(dragOffset));
}

void NVDragButton::StopDrag() {
  Log::Info("StopDrag");
  if (!InDrag) return;
  ReleaseDrag();
  if (!InMoveBack) MoveBack();
}

void NVDragButton::ReleaseDrag() {
  InDrag = false;
  if (touchMask) touchMask->SetTouchEnable(true);
}

Routine NVDragButton::IMoveBack() {
  if (!BackAnimation) {
    GetNode().SetPosition(startPos);
    co_return;
  }
  InMoveBack = true;
  // The time follows from the distance, so the speed is the same from everywhere: 15 units away
  // takes 0.5 seconds.
  const float seconds = glm::distance(Position(), startPos) / kReturnSpeed;
  MoveTo(GetNode(), startPos, seconds);
  co_await Seconds(seconds);
  InMoveBack = false;
  MoveBackFinish();
}

}  // namespace nuvo
