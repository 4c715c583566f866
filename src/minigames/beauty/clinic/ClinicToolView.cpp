/*
 * Supplies the handling that the clinic's tools share: dragging the picture, probing under its
 * tip, swapping it with the panel icon and recording a finished tool. OnRegister must come first,
 * as it stores the picture's resting place, to which PutBack and MoveBack return, and the
 * interface camera that Follow needs.
 */
#include "minigames/beauty/clinic/ClinicToolView.h"

#include "engine/input/Colliders.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/registry/GameData.h"
#include "minigames/beauty/clinic/ClinicSignals.h"
#include "minigames/beauty/clinic/ClinicSpots.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/FollowFinger.h"

namespace nuvo {
namespace {

/// The line through the tip runs this far to either side of the canvas.
constexpr float kLineReach = 50;
constexpr float kFlyBackSeconds = 0.5f;

}  // namespace

void ClinicToolView::OnRegister() {
  if (TargetObj) initPosition = TargetObj->LocalPosition();
  // Without this camera Follow does nothing, and SpotUnderTip probes all layers.
  if (const Ref<Node> camera = Node::Find("Camera_UI")) UICamera = camera->GetInChildren<Camera>();
}

void ClinicToolView::Follow(const PointerEvent& event, Vec3 shift) {
  if (!TargetObj || !UICamera) return;
  FollowFinger(*TargetObj, UICamera.Get(), event.position);
  // In local units, after the finger's place is set: an offset of 20 in y puts the picture 20
  // lower.
  TargetObj->SetLocalPosition(TargetObj->LocalPosition() - offset + shift);
}

Ref<GameClinicSickItemView> ClinicToolView::SpotUnderTip(bool& hitAnything) const {
  hitAnything = false;
  if (!trigger) return {};
  const Vec3 tip = trigger->Position();
  // The canvas shares its world with the room: only what the interface shows may stop the line, not the girl.
  const int layers = UICamera ? UICamera->cullingMask : kAllLayers;
  // The line runs along z, so the spot's depth does not matter within the reach.
  const std::optional<RayHit> hit = Linecast({tip.x, tip.y, -kLineReach}, {tip.x, tip.y, kLineReach}, layers);
  if (!hit || !hit->collider) return {};
  // True with a null result tells the caller that something other than a sick spot is in the way.
  hitAnything = true;
  return hit->collider->Get<GameClinicSickItemView>();
}

void ClinicToolView::SetShield(bool catches) {
  if (!shiledObj) return;
  if (const Ref<Graphic> cover = shiledObj->Get<Graphic>()) cover->takesTouches = catches;
}

bool ClinicToolView::IsIconShown() const {
  const Ref<Image> icon = selfObj ? selfObj->Get<Image>() : Ref<Image>();
  // A tool without an icon picture counts as shown.
  return !icon || icon->IsEnabled();
}

void ClinicToolView::ShowIcon(bool show) {
  if (const Ref<Image> icon = selfObj ? selfObj->Get<Image>() : Ref<Image>()) icon->SetEnabled(show);
}

void ClinicToolView::PutBack() {
  if (TargetObj) {
    // A glide still under way would otherwise carry the picture off again after the reset.
    CancelTweens(TargetObj.Get());
    TargetObj->SetLocalPosition(initPosition);
    TargetObj->SetActive(false);
  }
  ShowIcon(true);
}

Routine ClinicToolView::MoveBack(std::function<void()> then) {
  // Without a picture nothing glides, and `then` is not called.
  if (!TargetObj) co_return;
  MoveLocalTo(TargetObj, initPosition, kFlyBackSeconds);
  // As long as the glide, so the picture is home before PutBack hides it.
  co_await Seconds(kFlyBackSeconds);
  PutBack();
  if (then) then();
}

bool ClinicToolView::IsDone() const { return gameData->GetClinicItemState(itemId); }

void ClinicToolView::MarkDone() { gameData->SetClinicItemState(itemId, true); }

void ClinicToolView::ShowCompleteMark() {
  // The mark's own visibility keeps the sound from playing again on a repeated call.
  if (!mCompleteObj || mCompleteObj->IsActiveSelf()) return;
  soundManager->PlaySound(CustomSoundMapping::Map().EffectComplete, SoundLayer::Main, false);
  mCompleteObj->SetActive(true);
}

NUVO_COMPONENT(ClinicToolView, itemId, selfObj, TargetObj, trigger, offset, shiledObj, mCompleteObj);

}  // namespace nuvo
