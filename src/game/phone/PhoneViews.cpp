/*
 * Implements the pieces of a phone layout: answer buttons, the daily countdown, the dress code's
 * text, the sender header and a node that travels while it scales. They do not call one another; a
 * button's answer leaves through GamePhoneMessageCloseSignal. The header is filled by
 * SetSenderType, which settles the main sender first and then draws the two side portraits from
 * those that are left.
 */
#include "game/phone/PhoneViews.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/flow/GameMainController.h"
#include "game/registry/GameData.h"
#include "game/widgets/GameButtonSignals.h"
#include "util/StringExtensions.h"

namespace nuvo {
namespace {

void ShowAtNativeSize(Ref<Image> image, std::shared_ptr<Sprite> sprite) {
  if (!image) return;
  image->sprite = std::move(sprite);
  // The native size comes from the sprite, so this must follow the assignment.
  image->SetNativeSize();
}

}  // namespace

NUVO_COMPONENT(GamePhoneMessageButtonView, btnStatus, _useAnimation, _allowTouch, handleButtonClick, OnButtonClick);
NUVO_COMPONENT(GamePhoneMessageTimerView, text);
NUVO_COMPONENT(GamePhonePropertyTextView, isMaster);
NUVO_COMPONENT(GamePhoneMessageDesignerView, designer, image, text, allSenderHeader, emptySender, titleSender0,
               titleSender0bg, titleSender1, titleSender2, SetSenderType);
NUVO_COMPONENT(GamePhoneMessageAnimation, AnimGo, originrTrans, targetTrans);

void GamePhoneMessageButtonView::OnButtonClick() {
  // Clearing the flag while testing it lets the answer out once. It also ends the press
  // animations, which test the same flag.
  if (std::exchange(_allowTouch, false)) closeSignal->Dispatch(btnStatus);
}

void GamePhoneMessageButtonView::OnPointerClick(const PointerEvent&) {
  // When this is false, a click here does nothing, and the answer must come from another caller of
  // OnButtonClick.
  if (handleButtonClick) OnButtonClick();
}

void GamePhoneMessageButtonView::OnPointerDown(const PointerEvent&) {
  if (_allowTouch && _useAnimation) GetNode().SetLocalScale({1.025f, 1.1f, 1.1f});
}

void GamePhoneMessageButtonView::OnPointerUp(const PointerEvent&) {
  if (_allowTouch && _useAnimation) upSignal->Dispatch(GetNode());
}

void GamePhoneMessageTimerView::Start() {
  GameView::Start();
  mainControlle->Run(CountDown());
}

Routine GamePhoneMessageTimerView::CountDown() {
  while (text && !mainControlle->isDailyFinish()) {
    const std::chrono::hh_mm_ss left(mainControlle->dailyRemaining());
    // Days are not shown: 25 hours, 3 minutes and 9 seconds read 01:03:09.
    text->SetText(
        fmt::format("{:02}:{:02}:{:02}", left.hours().count() % 24, left.minutes().count(), left.seconds().count()));
    co_await Seconds(1);
  }
}

void GamePhonePropertyTextView::Start() {
  GameView::Start();
  Get<Label>()->SetText(isMaster ? gameData->CurMasterProperty() : gameData->CurDeputyProperty());
}

void GamePhoneMessageDesignerView::SetSenderType(PhoneSenderType type) {
  senderType_ = type;
  if (type == PhoneSenderType::None) {
    ShowNobody();
  } else if (const PhoneSenderInfos* sender = PickSender()) {
    senderSprite_ = sender->sprite;
    text->SetText(sender->name);
    ShowAtNativeSize(image, sender->sprite);
    ShowAtNativeSize(titleSender0, sender->sprite);
  } else {
    Log::Warning("The phone has no sender of the kind {}", EnumName(type));
  }
  // Comes last because it leaves out senderSprite_, which the branch above may just have set.
  SetTitleSender();
}

// The result points into designer, so it is good only while that list stays unchanged.
const PhoneSenderInfos* GamePhoneMessageDesignerView::PickSender() const {
  using StringExtensions::ToLower;
  const auto entry = std::ranges::find(designer, senderType_, &DesignerDataMode::senderType);
  if (entry == designer.end() || entry->senderInfos.empty()) return nullptr;
  if (senderType_ != PhoneSenderType::Friends) return &Random::Pick(entry->senderInfos);

  // A friend is looked up by the current role's name, ignoring case. Without a match the result is
  // null, and SetSenderType logs a warning rather than showing someone else.
  const std::string girl = ToLower(gamedata->CurRoleName(false));
  for (const PhoneSenderInfos& sender : entry->senderInfos)
    if (ToLower(sender.name) == girl) return &sender;
  return nullptr;
}

void GamePhoneMessageDesignerView::ShowNobody() {
  ShowAtNativeSize(titleSender0, emptySender);
  if (titleSender0) titleSender0->GetNode().SetLocalPosition(Vec3(0));
  if (titleSender0bg) titleSender0bg->SetEnabled(false);
  image->GetNode().Parent()->SetActive(false);
  text->GetNode().SetActive(false);
}

void GamePhoneMessageDesignerView::SetTitleSender() {
  // Works on a copy, because each pick is removed to keep the portraits distinct. With three
  // different portraits, one of them the main sender's, two are left and both titles are filled;
  // with fewer, the loop stops at the first title it cannot fill.
  auto others = allSenderHeader;
  std::erase(others, senderSprite_);
  for (const Ref<Image>& title : {titleSender1, titleSender2}) {
    if (others.empty()) return Log::Warning("The phone has too few portraits for its header");
    const auto other = Random::Pick(others);
    ShowAtNativeSize(title, other);
    std::erase(others, other);
  }
}

Routine GamePhoneMessageAnimation::Animate(Ref<Node> from, Ref<Node> to, float fromScale, float toScale) {
  co_await Seconds(0.1f);
  // The move and the scaling run side by side. If either end is absent, the node only scales,
  // where it is.
  if (from && to) MoveTo(AnimGo, to->Position(), animTime, Ease::InOutQuad).From(from->Position());
  ScaleTo(AnimGo, Vec3(toScale), animTime, Ease::InOutQuad).From(Vec3(fromScale));
  // Starting a tween does not hold up the routine, so this wait keeps a caller until both have
  // run, 0.6 seconds after the start in all.
  co_await Seconds(animTime);
}

}  // namespace nuvo
