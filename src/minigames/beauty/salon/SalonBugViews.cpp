/*
 * Runs the bugs of the close-up panel and the button that closes it. Enabling a bug revives it and
 * starts its motion; a tap stops that motion through the subclass's Stop, shows the squashed
 * sprite, starts the delayed fade and dispatches the count signal. The click flag falls at the
 * first tap, so a bug counts once until it is enabled again.
 */
#include "minigames/beauty/salon/SalonBugViews.h"

#include "engine/core/Time.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/widgets/GameButtonSignals.h"
#include "minigames/beauty/salon/SalonSignals.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

constexpr float kFadeAfterSeconds = 0.5f, kFadeSeconds = 0.5f, kFrameSeconds = 0.05f, kWriggleSpeed = 0.7f;

void ShowSprite(Image& image, const std::shared_ptr<Sprite>& sprite) {
  image.sprite = sprite;
  image.SetNativeSize();
}

}  // namespace

void SalonBugView::OnRegister() {
  if (!target) target = Get<Image>();
  if (!target) return;
  // Kept because a tap replaces the sprite and Revive has to put this one back; registration must
  // therefore come before the first Revive.
  initSpr_ = target->sprite;
  target->SetNativeSize();
}

void SalonBugView::Revive() {
  isCanClick_ = true;
  if (target) {
    target->color = Color::White();
    ShowSprite(*target, initSpr_);
  }
  if (ParObj) ParObj->SetActive(false);
}

void SalonBugView::OnPointerClick(const PointerEvent&) {
  if (!isCanClick_) return;
  PlaySquash();
  isCanClick_ = false;
  if (ParObj) ParObj->SetActive(true);
  // The motion ends before the sprite changes, or the walking bug's frame loop would paint over
  // the squashed picture within 0.05 s.
  Stop();
  if (target) ShowSprite(*target, targetSpr);
  Run(FadeOut(), "FadeOut");
  bacteriaCountAddSignal->Dispatch();
}

Routine SalonBugView::FadeOut() {
  co_await Seconds(kFadeAfterSeconds);
  if (target) ColorTo(target, Color(1, 1, 1, 0), kFadeSeconds);
}

void GameSalonBugMoveView::OnEnable() {
  Revive();
  Run(BugMove(), "BugMove");
  Run(BugChangeSprite(), "BugChangeSprite");
}

void GameSalonBugMoveView::OnDisable() {
  Stop();
  // A fade still waiting out its half second is cancelled too, so that it cannot start on a bug
  // that Revive has just made white again.
  StopRoutine("FadeOut");
}

void GameSalonBugMoveView::Stop() {
  StopRoutine("BugMove");
  StopRoutine("BugChangeSprite");
}

void GameSalonBugMoveView::PlaySquash() {
  if (targetSpr && targetSpr->name.find('3') != std::string::npos)
    soundManager->PlaySound(CustomSoundMapping::Map().Bacteria03, SoundLayer::Main, false);
}

Routine GameSalonBugMoveView::BugMove() {
  for (;;) {
    Node& bug = GetNode();
    Vec3 place = bug.LocalPosition();
    const float step = Time::Delta() * float(Speed);
    // Despite its name, moveLeft means that x grows. At speed 50 and a 0.02 s frame the step is 1:
    // from 99.5 the bug goes to 100.5, passes the bound of 100 and turns, and the next frame
    // brings it back to 99.5. It has to start short of the bound it faces, since neither branch
    // moves it otherwise.
    if (moveLeft && place.x < range.y) {
      place.x += step;
      if (place.x >= range.y) moveLeft = false;
    } else if (!moveLeft && place.x > range.x) {
      place.x -= step;
      if (place.x <= range.x) moveLeft = true;
    }
    bug.SetLocalPosition(place);
    // It faces the way it walks.
    bug.SetLocalScale({moveLeft ? -1.f : 1.f, 1, 1});
    co_await EndOfFrame();
  }
}

Routine GameSalonBugMoveView::BugChangeSprite() {
  // With no frames the outer loop below would spin without ever suspending, so an empty list has
  // to leave here.
  if (sptires.empty() || !target) co_return;
  for (;;)
    for (const auto& sprite : sptires) {
      target->sprite = sprite;
      co_await Seconds(kFrameSeconds);
    }
}

void GameSalonBugAniView::OnEnable() {
  Revive();
  if (!anim) return;
  if (ClipState* wriggle = anim->Find(anim->autoPlay)) wriggle->speed = kWriggleSpeed;
  anim->Play(anim->autoPlay);
}

void GameSalonBugAniView::OnDisable() { Stop(); }

void GameSalonBugAniView::Stop() {
  if (anim) anim->Stop();
}

void GameSalonBugAniView::PlaySquash() {
  if (!targetSpr) return;
  const auto& map = CustomSoundMapping::Map();
  const std::pair<char, const SoundList*> sounds[] = {
      {'1', &map.Bacteria01}, {'2', &map.Bacteria02}, {'3', &map.Bacteria03}, {'4', &map.Bacteria04}};
  // The digit in the squashed sprite's name picks the sound: a name with a 2 in it plays
  // Bacteria02, and a name with none of the four digits is silent.
  for (const auto& [digit, sound] : sounds)
    if (targetSpr->name.find(digit) != std::string::npos) soundManager->PlaySound(*sound, SoundLayer::Main, false);
}

void GameSalonCloseBugPanelView::OnRegister() { backButtonService->AddListener(this); }

void GameSalonCloseBugPanelView::OnUnRegister() {
  if (backButtonService) backButtonService->RemoveListener(this);
}

void GameSalonCloseBugPanelView::OnPointerClick(const PointerEvent&) { closePanelSignal->Dispatch(); }

bool GameSalonCloseBugPanelView::HandleBackButtonPress() {
  const Ref<Node> panel = GetNode().Parent();
  // The listener stays registered while the panel is hidden, so the parent's state decides whether
  // the key press is taken; false reports it as not handled.
  if (!panel || !panel->IsActive()) return false;
  closePanelSignal->Dispatch();
  return true;
}

void GameSalonCloseBugPanelView::OnPointerDown(const PointerEvent&) {
  if (useAnimation) touchDownAnimSignal->Dispatch(GetNode());
}

void GameSalonCloseBugPanelView::OnPointerUp(const PointerEvent&) {
  if (useAnimation) touchUpAnimSignal->Dispatch(GetNode());
}

NUVO_COMPONENT(GameSalonBugMoveView, target, targetSpr, ParObj, sptires, range, Speed, moveLeft);
NUVO_COMPONENT(GameSalonBugAniView, target, targetSpr, ParObj, anim);
NUVO_COMPONENT(GameSalonCloseBugPanelView, useAnimation);

}  // namespace nuvo
