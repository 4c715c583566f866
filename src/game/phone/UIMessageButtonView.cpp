/*
 * Drives a phone icon that rings while a message waits. Signals set the flags for touch, clicks
 * and the open phone. Each Update combines them with the pending message in the game data to start
 * or stop the ringing, and runs the idle timer that leaves an invitation. A click goes out as a
 * signal only when TakesTouch agrees.
 */
#include "game/phone/UIMessageButtonView.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/flow/GameMainController.h"
#include "game/phone/Phone.h"
#include "game/phone/PhoneSignals.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"

namespace nuvo {

NUVO_COMPONENT(UIMessageButtonView, phoneTrans, tipTrans, SenderSprite, infoTime, type);
NUVO_COMPONENT(UIMessageTipView, tipImage);

void UIMessageButtonView::OnRegister() {
  forbidTouchSignal->Listen(this, [this](ButtonLayerType layers) {
    allowTouch = ForbidButtonUITouchSignal::Allows(layers, type, allowTouch);
  });
  canClickButtonSignal->Listen(this, [this] { canClick_ = true; });
  haveMessageNowSignal->Listen(this, [this](bool isOpen) { phoneIsOpen_ = isOpen; });
}

void UIMessageButtonView::Start() {
  GameView::Start();
  if (tipTrans) tipTrans->SetActive(false);
  // The sender's portrait replaces this sprite while the phone rings, so PlayAnim needs it to
  // restore the icon.
  originSprite_ = phoneTrans->Get<Image>()->sprite;
}

void UIMessageButtonView::Update() {
  if (!recordStateModel) return;
  if (!recordStateModel->IsInTutorial()) {
    PlayAnim(canClick_ && gameData->hasMsg());
    CountTowardsInvitation();
  }
  if (phoneIsOpen_) idleSeconds_ = 0;
}

void UIMessageButtonView::CountTowardsInvitation() {
  if (idleSeconds_ < infoTime) {
    if (canClick_) idleSeconds_ += Time::Delta();
    return;
  }
  // A message that is already waiting is not overwritten, but the count starts again from zero
  // either way.
  if (!gameData->hasMsg()) gameData->CurMsg = PhoneMsgType::DailyInviation;
  idleSeconds_ = 0;
}

void UIMessageButtonView::PlayAnim(bool ring) {
  // Update calls this each frame, so the exchange stores the new state and lets only a change
  // through.
  if (std::exchange(ringing_, ring) == ring) return;
  if (tipTrans) tipTrans->SetActive(ring);
  Image& icon = *phoneTrans->Get<Image>();
  if (ring) {
    Phone::Ring(phoneTrans, *soundMgr, 1, -1);
    if (const auto sender = Phone::SenderPortrait(gameData->CurMsg, recordStateModel->boyType, SenderSprite))
      icon.sprite = sender;
  } else {
    Phone::StopRinging(phoneTrans);
    icon.sprite = originSprite_;
  }
}

bool UIMessageButtonView::TakesTouch() const { return allowTouch && canClick_ && mainCtrl->isCanDrag; }

void UIMessageButtonView::OnPointerClick(const PointerEvent&) {
  if (TakesTouch()) msgSignal->Dispatch();
}

}  // namespace nuvo
