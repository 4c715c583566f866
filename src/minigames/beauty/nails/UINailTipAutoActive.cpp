/*
 * Drives a hint in which a hand glides to a goal while another object blinks. The glide is a
 * routine, restarted on enabling and stopped on disabling; the blink is timed in Update, and
 * ShowEffect halts or resumes both.
 */
#include "minigames/beauty/nails/UINailTipAutoActive.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "presentation/widgets/tools/NVTool.h"

namespace nuvo {
namespace {

constexpr float kGlideSeconds = 1.5f;

}  // namespace

void UINailTipAutoActive::Start() { timeRecord = Time::Now() + delayTime; }

void UINailTipAutoActive::OnEnable() {
  // Without a finger down, the pointer's last place serves, as the mouse's does.
  mHandStartPos = NVTool::GetScreenToUIWorldPos(Vec3(Input::PointerPosition(), 0));
  mHandStartPos.z = 0;
  if (targetHand) targetHand->SetPosition(mHandStartPos);
  if (targetHandEndObj) mHandEndPos = targetHandEndObj->LocalPosition();
  // Stopping first keeps a single loop, as two would both move the hand.
  loop_.Stop();
  loop_ = Run(Loop());
}

void UINailTipAutoActive::OnDisable() { loop_.Stop(); }

Routine UINailTipAutoActive::Loop() {
  while (targetHand) {
    // One round lasts 3 seconds: 1.5 of gliding and 1.5 of rest at the goal, then a jump back to
    // the start.
    co_await MoveLocalTo(targetHand, mHandEndPos, kGlideSeconds);
    co_await Seconds(kGlideSeconds);
    if (targetHand) targetHand->SetPosition(mHandStartPos);
  }
}

void UINailTipAutoActive::Update() {
  if (!targetAnimObj || !targetHand || stopEffect) return;
  if (Time::Now() <= timeRecord) return;
  targetAnimObj->SetActive(!targetAnimObj->IsActiveSelf());
  timeRecord = Time::Now() + timeDuration;
}

void UINailTipAutoActive::ShowEffect(bool show) {
  stopEffect = show;
  loop_.Stop();
  if (!show) loop_ = Run(Loop());
  if (show && targetAnimObj) targetAnimObj->SetActive(true);
  // Zero is already past, so after ShowEffect(false) the next Update switches the object at once,
  // without waiting for delayTime.
  timeRecord = show ? Time::Now() + delayTime : 0;
}

NUVO_COMPONENT(UINailTipAutoActive, timeDuration, delayTime, targetHand, targetHandEndObj, targetAnimObj, ShowEffect);

}  // namespace nuvo
