/*
 * Turns a press and its drags into work for the subclass: pressing swaps the tray picture for the
 * head, dragging moves the head and passes the points of its way to Work, and release or Finish
 * puts it back. The isCanDrag flag gates all three handlers, so after Finish they do nothing while
 * it stays false.
 */
#include "minigames/beauty/salon/SalonHeadToolView.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "minigames/beauty/salon/SalonSignals.h"
#include "minigames/beauty/salon/SalonTools.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/FollowFinger.h"

namespace nuvo {

void SalonHeadToolView::OnRegister() {
  if (TargetObject) initPosition_ = TargetObject->LocalPosition();
  camera_ = SalonTools::UICamera();
}

void SalonHeadToolView::OnPointerDown(const PointerEvent&) {
  if (!isCanDrag || !TargetObject) return;
  playIdleAniSignal->Dispatch(false);
  // The last press's way is dropped, so the new one does not begin with a line from where the head
  // was before.
  triggerWay_.Forget();
  if (const Ref<Image> tray = Get<Image>()) tray->SetEnabled(false);
  TargetObject->SetActive(true);
  // Its running sound comes with the scene and keeps to the Music layer's mute.
  if (const Ref<AudioSource> sound = TargetObject->GetInChildren<AudioSource>(Inactive::Include))
    if (soundManager->IsLayerMuted(SoundLayer::Music)) sound->mute = true;
}

void SalonHeadToolView::OnDrag(const PointerEvent& event) {
  if (!isCanDrag || !TargetObject) return;
  FollowFinger(*TargetObject, camera_.Get(), event.position);
  if (!Trigger) return;
  const std::vector<Vec3> way = triggerWay_.To(Trigger->Position());
  for (const Vec3 point : way) {
    // Work may call Finish halfway along the way; the points left are then skipped, so the station
    // is not reported done again.
    if (!isCanDrag) return;
    // Equal shares add up to one frame: 0.02 s over four points gives each 0.005 s, however fast
    // the finger moves.
    Work(point, Time::Delta() / float(way.size()));
  }
}

void SalonHeadToolView::OnPointerUp(const PointerEvent&) {
  if (isCanDrag) PutAway();
}

void SalonHeadToolView::Finish() {
  isCanDrag = false;
  PutAway();
  payItemAnimationSignal->Dispatch(true);
}

void SalonHeadToolView::PutAway() {
  if (TargetObject) {
    TargetObject->SetLocalPosition(initPosition_);
    TargetObject->SetActive(false);
  }
  if (const Ref<Image> tray = Get<Image>()) tray->SetEnabled(true);
}

}  // namespace nuvo
