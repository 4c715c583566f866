/*
 * Turns drags of the clinic's tools into cures. A press raises the shield, a drag swaps the icon
 * for the picture, and a spot counts only if its itemId matches the tool's. One view cures at the
 * first touch, inside OnDrag; the other fades spots frame by frame in Update and counts them. Both
 * then mark themselves done and dispatch mClinicPlayAniSignal. mIsCanDragSignal locks and frees
 * them, and a tool still away when freed is brought home by MoveBackRoutine.
 */
#include "minigames/beauty/clinic/GameClinicItemView.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Colliders.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "minigames/beauty/clinic/ClinicSignals.h"
#include "minigames/beauty/clinic/ClinicSpots.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

using enum GameClinicItemId;

constexpr float kClearedAlpha = 0.1f;

/// A spot that is done is gone at the frame's end; until then no line may find it again.
void RemoveSpot(GameClinicSickItemView& spot) {
  for (const Ref<Collider>& collider : spot.GetNode().GetAllInChildren<Collider>()) collider->SetEnabled(false);
  spot.GetNode().Destroy();
}

}  // namespace

// ---- One touch

void GameClinicItemView::OnRegister() {
  ClinicToolView::OnRegister();
  mIsCanDragSignal->Listen(this, &GameClinicItemView::OnCanDrag);
}

void GameClinicItemView::OnPointerDown(const PointerEvent&) {
  if (IsCanDrag) {
    mPlayStandLoopSignal->Dispatch();
    mClinicTipSignal->Dispatch(itemId, true);
  }
  // The shield follows the press itself, even while dragging is locked; OnPointerUp lowers it in
  // the same way.
  SetShield(true);
}

void GameClinicItemView::OnPointerUp(const PointerEvent&) {
  if (IsCanDrag) {
    mClinicTipSignal->Dispatch(itemId, false);
    mStopPlayStandLoopSignal->Dispatch();
  }
  SetShield(false);
}

void GameClinicItemView::OnBeginDrag(const PointerEvent&) {
  if (!IsCanDrag) return;
  ShowIcon(false);
  if (TargetObj) TargetObj->SetActive(true);
}

void GameClinicItemView::OnDrag(const PointerEvent& event) {
  if (!IsCanDrag) return;
  Follow(event);
  // A used tool still follows the finger but no longer looks for a spot.
  if (IsDone()) return;
  bool hitAnything = false;
  const Ref<GameClinicSickItemView> spot = SpotUnderTip(hitAnything);
  if (!spot || spot->itemId != itemId) return;
  mClinicTipSignal->Dispatch(itemId, false);
  RemoveSpot(*spot);
  // Being done stops later drag events from curing again, and it is what MoveBackRoutine checks
  // for the complete mark.
  MarkDone();
  if (TargetSprite && selfObj)
    if (const Ref<Image> icon = selfObj->Get<Image>()) icon->sprite = TargetSprite;
  Finish();
}

// Announces the cure even when there is no picture to place. The pill and the ice bag vanish at
// once, while other pictures stay out.
void GameClinicItemView::Finish() {
  SetShield(false);
  mClinicPlayAniSignal->Dispatch(itemId);
  if (!TargetObj) return;
  // The picture rests under the tray, which moves with the width; the place on her does not.
  if (workPlace) TargetObj->SetPosition(workPlace->Position());
  if (itemId == Pill || itemId == IceBag) TargetObj->SetActive(false);
}

void GameClinicItemView::OnEndDrag(const PointerEvent&) {
  // A tool released while locked stays where it is; the next OnCanDrag(true) fetches it.
  if (IsCanDrag) PutBack();
}

void GameClinicItemView::OnCanDrag(bool value) {
  IsCanDrag = value;
  Run(MoveBackRoutine(), "MoveBack");
}

Routine GameClinicItemView::MoveBackRoutine() {
  if (!IsCanDrag) co_return;
  // A used pill does not travel home: it leaves its mark and goes. Clearing IsCanDrag keeps
  // further pointer events from acting on it before the node is gone.
  if (itemId == Pill && IsDone() && mCompleteObj && !mCompleteObj->IsActiveSelf() && GetNode().name == "item") {
    ShowCompleteMark();
    IsCanDrag = false;
    GetNode().Destroy();
    co_return;
  }
  // A visible icon means the tool is already at home.
  if (IsIconShown()) co_return;
  co_await MoveBack([this] {
    if (IsDone()) ShowCompleteMark();
  });
}

// ---- Three scrapes

void GameClinicSparyView::OnRegister() {
  ClinicToolView::OnRegister();
  mIsCanDragSignal->Listen(this, &GameClinicSparyView::OnCanDrag);
}

void GameClinicSparyView::OnPointerDown(const PointerEvent&) {
  SetShield(true);
  mPlayStandLoopSignal->Dispatch();
  mSprayHandTipSignal->Dispatch(true);
  mClinicTipSignal->Dispatch(itemId, true);
}

void GameClinicSparyView::OnPointerUp(const PointerEvent&) {
  SetShield(false);
  mStopPlayStandLoopSignal->Dispatch();
  mClinicTipSignal->Dispatch(itemId, false);
  mSprayHandTipSignal->Dispatch(false);
}

void GameClinicSparyView::OnBeginDrag(const PointerEvent&) {
  if (!IsCanDrag) return;
  // Update wipes only while this is set, so a press without a drag cleans nothing.
  isDragged_ = true;
  ShowIcon(false);
  if (!TargetObj) return;
  TargetObj->SetActive(true);
  if (itemId == Spray && soundManager->IsLayerMuted(SoundLayer::Music))
    for (const Ref<AudioSource>& hiss : TargetObj->GetAllInChildren<AudioSource>()) hiss->mute = true;
}

void GameClinicSparyView::OnDrag(const PointerEvent& event) {
  if (IsCanDrag) Follow(event);
}

void GameClinicSparyView::Update() {
  if (!isDragged_ || !IsCanDrag || IsDone()) return;
  bool hitAnything = false;
  const Ref<GameClinicSickItemView> spot = SpotUnderTip(hitAnything);
  // Touching anything hides both tips, even if the spot belongs to another tool.
  if (!hitAnything) return;
  mClinicTipSignal->Dispatch(itemId, false);
  mSprayHandTipSignal->Dispatch(false);
  if (spot && spot->itemId == itemId) Wipe(*spot);
}

// Takes one frame's share off the wound: at speed 3, a frame of 0.02 seconds removes 0.06. The
// alpha is kept on the wound itself, so a half-wiped scrape resumes where it was when the tip
// comes back.
void GameClinicSparyView::Wipe(GameClinicSickItemView& spot) {
  if (!spot.SpineObj) return;
  Node& wound = *spot.SpineObj;
  const float alpha = std::clamp(WoundAlpha(wound) - Time::Delta() * speed, 0.0f, 1.0f);
  SetWoundAlpha(wound, alpha);
  if (alpha > kClearedAlpha) return;

  soundManager->PlaySound(CustomSoundMapping::Map().SingleComplete, SoundLayer::Main, false);
  if (starParTemplate) {
    // The stars hang from the spot's parent, since they must outlive the spot; sharing that parent
    // makes its local position valid for them.
    const Ref<Node> stars = starParTemplate->Instantiate(spot.GetNode().Parent());
    stars->SetLocalPosition(spot.GetNode().LocalPosition());
    stars->SetLocalScale(Vec3(1));
  }
  RemoveSpot(spot);
  // With SickCount at 3, the first two clean scrapes dispatch mPlaySparyAnimSingal and return; the
  // third goes on to finish the tool.
  if (++cureSickCount < SickCount) return mPlaySparyAnimSingal->Dispatch();
  MarkDone();
  mClinicPlayAniSignal->Dispatch(itemId);
  if (itemId == Corron && TargetObj) TargetObj->SetActive(false);
  SetShield(false);
}

void GameClinicSparyView::OnEndDrag(const PointerEvent&) {
  // Cleared before the lock is checked, so wiping ends with the drag even while the tools are
  // locked.
  isDragged_ = false;
  if (IsCanDrag) PutBack();
}

void GameClinicSparyView::OnCanDrag(bool value) {
  IsCanDrag = value;
  Run(MoveBackRoutine(), "MoveBack");
}

Routine GameClinicSparyView::MoveBackRoutine() {
  if (!IsCanDrag) co_return;
  // Used cotton is not flown back: its mark appears and the node goes.
  if (itemId == Corron && IsDone() && mCompleteObj && !mCompleteObj->IsActiveSelf()) {
    ShowCompleteMark();
    // Inside the dispatch of the signal that lets the tools go: the engine keeps the node until the frame's end.
    GetNode().Destroy();
    co_return;
  }
  if (IsIconShown()) co_return;
  co_await MoveBack([this] {
    // The sound does not depend on the tool being done; only the mark does.
    soundManager->PlaySound(CustomSoundMapping::Map().EffectComplete, SoundLayer::Main, false);
    if (IsDone() && mCompleteObj) mCompleteObj->SetActive(true);
  });
}

NUVO_COMPONENT(GameClinicItemView, TargetSprite, workPlace);
NUVO_COMPONENT(GameClinicSparyView, SickCount, speed, starParTemplate);

}  // namespace nuvo
