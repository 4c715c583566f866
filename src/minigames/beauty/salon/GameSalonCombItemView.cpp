/*
 * A drag on a comb hides its picture in the tray and moves a second node with the finger, and
 * while that node is over one of the two hair colliders the style meter fills. The meter's value
 * lives in the text of a label, so combing done with one comb counts for the next. When the meter
 * is full the hair type is sent out, the comb goes back and the scene is told to move on.
 * OnBeginDrag must come first, since it shows the moving comb and clears the completion flag that
 * stops DyeProgress.
 */
#include "minigames/beauty/salon/GameSalonCombItemView.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Colliders.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/registry/GameData.h"
#include "minigames/beauty/BeautySignals.h"
#include "minigames/beauty/salon/SalonSignals.h"
#include "minigames/beauty/salon/SalonTools.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/FollowFinger.h"

namespace nuvo {
namespace {

// A missing label or a text that is no number reads as 0, because std::stof throws on such text
// and the drag must go on.
float ReadValue(const Ref<Label>& text) {
  if (!text) return 0;
  try {
    return std::stof(text->text);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

void GameSalonCombItemView::OnRegister() {
  if (targetObject) initPosition_ = targetObject->LocalPosition();
  camera_ = SalonTools::UICamera();
  sound_ = GetNode().GetInChildren<AudioSource>(Inactive::Include);
}

void GameSalonCombItemView::OnEnable() {
  value_ = 0;
  if (mCollider) mCollider->SetActive(true);
  if (CompleteCollier) CompleteCollier->SetActive(false);
}

void GameSalonCombItemView::OnDisable() {
  if (mCollider) mCollider->SetActive(false);
  if (CompleteCollier) CompleteCollier->SetActive(false);
}

void GameSalonCombItemView::OnBeginDrag(const PointerEvent&) {
  if (!isCanDrag) return;
  if (mCollider && CompleteCollier) SalonTools::SetColliderBox(*mCollider, *CompleteCollier);
  playChataterAnimationSignal->Dispatch(gameData->CA_Salon_Stand);
  isComplete_ = false;
  // The meter is still full if a comb has finished before. It is emptied here so that this comb
  // has the whole way to go again; a partly filled meter is kept.
  if (valueText && valueText->text == std::to_string(lastValue)) {
    value_ = 0;
    valueText->SetText(fmt::format("{}", value_));
  }
  playIdleAniSignal->Dispatch(false);
  if (selfObj)
    if (const Ref<Image> tray = selfObj->Get<Image>()) tray->SetEnabled(false);
  if (targetObject) targetObject->SetActive(true);
}

void GameSalonCombItemView::OnDrag(const PointerEvent& event) {
  if (!isCanDrag || !targetObject) return;
  FollowFinger(*targetObject, camera_.Get(), event.position);
  // The test uses the comb's own position after it has followed the finger, so the comb and not
  // the fingertip has to be over the hair.
  const Ref<Collider> hit = SalonTools::ColliderUnder(targetObject->Position());
  if (!hit || (&hit->GetNode() != mCollider.Get() && &hit->GetNode() != CompleteCollier.Get())) return;
  DyeProgress();
  // DyeProgress may just have finished the style and hidden the comb. Going on would start the
  // sound again that ItemComplete has stopped.
  if (!targetObject->IsActiveSelf()) return;
  SalonTools::StartSound(sound_.Get(), *soundManager);
  if (const Ref<ParticleSystem> sparkle = targetObject->GetInChildren<ParticleSystem>()) sparkle->Play();
}

void GameSalonCombItemView::DyeProgress() {
  // Read anew each time, since another comb may have moved the shared meter since this one last
  // did.
  value_ = ReadValue(valueText);
  if (isComplete_) return;
  // The clamp lets the value land exactly on lastValue, which the equality test below relies on.
  // With speed 2 and lastValue 2, a frame of 0.1 s adds 0.2, and ten such frames fill the meter.
  value_ = std::clamp(value_ + speed * Time::Delta(), 0.f, float(lastValue));
  if (valueText) valueText->SetText(fmt::format("{}", value_));
  if (value_ != float(lastValue)) return;
  isComplete_ = true;
  changeHairTypeSignal->Dispatch(hairType);
  payItemAnimationSignal->Dispatch(false);
  if (CombIsCompleteValue) CombIsCompleteValue->SetText("1");
  ItemComplete();
}

void GameSalonCombItemView::ItemComplete() {
  // With the tray hidden the style still counts, as its signals are already sent, but the scene is
  // not moved on. The comb then stays out until OnEndDrag puts it back.
  if (const Ref<Node> tray = GetNode().Parent(); !tray || !tray->IsActive()) return;
  PutBack();
  SalonTools::StopSound(sound_.Get());
  changeNextItemSignal->Dispatch();
  if (const Ref<Node> next = Node::Find("NextSceneButton")) {
    if (const Ref<ParticleSystem> sparkle = next->GetInChildren<ParticleSystem>(Inactive::Include)) sparkle->Play();
    // This sound is played directly on its source and not through the sound manager, so the mute
    // setting has to be asked for here.
    if (const Ref<AudioSource> sound = next->GetInChildren<AudioSource>(Inactive::Include))
      if (!soundManager->IsLayerMuted(SoundLayer::Music)) sound->Play();
  }
}

void GameSalonCombItemView::OnEndDrag(const PointerEvent&) {
  if (!isCanDrag) return;
  SalonTools::StopSound(sound_.Get());
  playIdleAniSignal->Dispatch(true);
  PutBack();
}

// Undoes what OnBeginDrag did to the two combs. It may run twice for one drag, on completion and
// again on release, and the second run sets the same state.
void GameSalonCombItemView::PutBack() {
  if (targetObject) {
    targetObject->SetLocalPosition(initPosition_);
    targetObject->SetActive(false);
  }
  if (selfObj)
    if (const Ref<Image> tray = selfObj->Get<Image>()) tray->SetEnabled(true);
}

NUVO_COMPONENT(GameSalonCombItemView, hairType, selfObj, targetObject, mCollider, CompleteCollier, valueText,
               CombIsCompleteValue, lastValue, speed, isCanDrag);

}  // namespace nuvo
