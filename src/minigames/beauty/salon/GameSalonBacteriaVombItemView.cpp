/*
 * Lets the player drag a comb over a target area, then opens a panel of bugs to be caught. OnDrag
 * adds up combing time in value_; when it is full, StrokeDone locks the comb through isCanDrag and
 * opens the panel. From there either AddBacteriaCount reaches BacteriaCount and reports the
 * station done, or CloseBactrtiaPanle hands the comb back for another stroke. isDone_ makes the
 * first outcome final, and isHide_ marks a panel that is on its way out.
 */
#include "minigames/beauty/salon/GameSalonBacteriaVombItemView.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Colliders.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/registry/GameData.h"
#include "minigames/beauty/BeautySignals.h"
#include "minigames/beauty/salon/SalonSignals.h"
#include "minigames/beauty/salon/SalonTools.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/FollowFinger.h"

namespace nuvo {
namespace {

constexpr float kHeldDegrees = -30, kRestDegrees = -45;
constexpr float kPanelSeconds = 0.5f, kPanelSmall = 0.1f;

}  // namespace

void GameSalonBacteriaVombItemView::OnRegister() {
  isHide_ = false;
  bacteriaCountAddSignal->Listen(this, &GameSalonBacteriaVombItemView::AddBacteriaCount);
  closePanelSignal->Listen(this, &GameSalonBacteriaVombItemView::CloseBactrtiaPanle);
  // Read before a drag can move the comb, as PutBack returns it here.
  initPosition_ = GetNode().LocalPosition();
  camera_ = SalonTools::UICamera();
  sound_ = Get<AudioSource>();
}

void GameSalonBacteriaVombItemView::OnEnable() {
  if (mCollider) mCollider->SetActive(true);
}

void GameSalonBacteriaVombItemView::OnDisable() {
  if (mCollider) mCollider->SetActive(false);
}

void GameSalonBacteriaVombItemView::OnPointerDown(const PointerEvent&) {
  if (!isCanDrag) return;
  playChataterAnimationSignal->Dispatch(gameData->CA_Salon_Stand);
  playIdleAniSignal->Dispatch(false);
  SalonTools::Hold(GetNode(), targetScale, kHeldDegrees);
}

void GameSalonBacteriaVombItemView::OnDrag(const PointerEvent& event) {
  // After StrokeDone the finger may still be down; its further drags and its release are ignored.
  if (!isCanDrag) return;
  FollowFinger(GetNode(), camera_.Get(), event.position);
  if (!Trigger || !mCollider) return;
  // The comb's Trigger point decides what is combed, not the finger's position.
  const Ref<Collider> hit = SalonTools::ColliderUnder(Trigger->Position());
  if (!hit || &hit->GetNode() != mCollider.Get()) return;
  SalonTools::StartSound(sound_.Get(), *soundManager);
  // What was combed stays between strokes: the second may be gathered in several.
  value_ = std::clamp(value_ + speed * Time::Delta(), 0.f, float(tempValue));
  // The clamp makes this exact comparison hold. With speed 20 and tempValue 50, it takes 2.5
  // seconds' worth of drag events over the target.
  if (value_ == float(tempValue)) StrokeDone();
}

void GameSalonBacteriaVombItemView::OnPointerUp(const PointerEvent&) {
  if (!isCanDrag) return;
  playChataterAnimationSignal->Dispatch(gameData->CA_Salon_Standby01);
  SalonTools::StopSound(sound_.Get());
  playIdleAniSignal->Dispatch(true);
  PutBack();
}

void GameSalonBacteriaVombItemView::StrokeDone() {
  SalonTools::StopSound(sound_.Get());
  value_ = 0;
  dieCount_ = 0;
  isCanDrag = false;
  if (mCollider) mCollider->SetActive(false);
  // The salon scene answers this by tinting its materials with the saved hair colour.
  changeMaterialColorSignal->Dispatch();
  PutBack();
  Run(OpenPanel());
}

Routine GameSalonBacteriaVombItemView::OpenPanel() {
  soundManager->PlaySound(CustomSoundMapping::Map().OpenNextButton, SoundLayer::Main, false);
  if (!BacteriaPanel) co_return;
  // Shrunk before it is shown, so that it does not appear at its old size for a frame.
  BacteriaPanel->SetLocalScale(Vec3(kPanelSmall));
  BacteriaPanel->SetActive(true);
  ScaleTo(BacteriaPanel, Vec3(1), kPanelSeconds, Ease::OutBack);
  co_await Seconds(kPanelSeconds);
  SetGray(true);
}

void GameSalonBacteriaVombItemView::AddBacteriaCount() {
  // With a BacteriaCount of 5, four calls only count, the fifth finishes, and later ones stop at
  // isDone_.
  if (isDone_ || ++dieCount_ != BacteriaCount) return;
  isDone_ = true;
  Run(DelayHidden());
  payItemAnimationSignal->Dispatch(true);
}

void GameSalonBacteriaVombItemView::CloseBactrtiaPanle() {
  // A close while the panel is already going, or after the last bug, must not hand the comb back.
  if (isHide_ || isDone_) return;
  soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
  playChataterAnimationSignal->Dispatch(gameData->CA_Salon_Standby01);
  // Bugs caught so far do not carry over, since the next finished stroke sets dieCount_ back to 0.
  isCanDrag = true;
  if (mCollider) mCollider->SetActive(true);
  playIdleAniSignal->Dispatch(true);
  Run(DelayHidden());
}

Routine GameSalonBacteriaVombItemView::DelayHidden() {
  if (isHide_ || !BacteriaPanel) co_return;
  // Keeps a second call from starting another shrink; cleared at the end, so that a reopened panel
  // can be closed again.
  isHide_ = true;
  SetGray(false);
  ScaleTo(BacteriaPanel, Vec3(kPanelSmall), kPanelSeconds, Ease::InBack);
  co_await Seconds(kPanelSeconds);
  BacteriaPanel->SetActive(false);
  isHide_ = false;
}

// Expects a panel: both callers return earlier when there is none.
void GameSalonBacteriaVombItemView::SetGray(bool on) {
  if (const Ref<Node> gray = BacteriaPanel->FindChild("gray"))
    if (const Ref<Image> image = gray->Get<Image>()) image->SetEnabled(on);
}

void GameSalonBacteriaVombItemView::PutBack() {
  SalonTools::PutBack(GetNode(), initScale, initPosition_, kRestDegrees);
}

NUVO_COMPONENT(GameSalonBacteriaVombItemView, initScale, targetScale, Trigger, mCollider, BacteriaPanel, BacteriaCount,
               tempValue, speed, isCanDrag);

}  // namespace nuvo
