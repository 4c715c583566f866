/*
 * Runs small display effects on nodes. Effects built on UIAutoEffect work frame by frame in
 * Update, as long as a target is set and stopEffect is false; UIAutoTransform instead hands its
 * work to tweens once, in Start. Start and ShowEffect set timeRecord_, and the blinking Update
 * waits for it and moves it on at each switch.
 */
#include "presentation/widgets/effects/AutoEffects.h"

#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {
namespace {

// Once matches neither test, so such a tween plays a single time.
void Loop(const Tween& tween, LoopType loop) {
  if (loop == LoopType::Clamp) tween.Repeat();
  if (loop == LoopType::PingPong) tween.PingPong();
}

}  // namespace

NUVO_COMPONENT(UIAutoEffect, targetAnimObj, timeDuration, delayTime, stopEffect, ShowEffect);
NUVO_COMPONENT(UIAutoActive);
NUVO_COMPONENT(UIAutoRotate, rotateAxis, rotateSpeed);
NUVO_COMPONENT(NVRotate, speed);
NUVO_COMPONENT(UIAutoTransform, tweenTarget, changePos, isLocalPos, forceStartPos, startPos, endPos, posTime,
               posTweenType, posLoopType, changeEulr, isLocalEulr, forceStartEulr, startEulr, endEulr, eulrTime,
               eulrTweenType, eulrLoopType, changeScale, forceStartScale, startScale, endScale, scaleTime,
               scaleTweenType, scaleLoopType);

void UIAutoEffect::Start() { timeRecord_ = Time::Now() + delayTime; }

void UIAutoEffect::ShowEffect(bool show) {
  stopEffect = show;
  // After hiding, the 0 counts as long past, so blinking resumes without waiting for delayTime.
  timeRecord_ = show ? Time::Now() + delayTime : 0;
}

void UIAutoActive::ShowEffect(bool show) {
  UIAutoEffect::ShowEffect(show);
  if (targetAnimObj) targetAnimObj->SetActive(show);
}

void UIAutoActive::Update() {
  if (!IsRunning() || Time::Now() <= timeRecord_) return;
  targetAnimObj->SetActive(!targetAnimObj->IsActiveSelf());
  // Counted from this frame, not from the time that was due: with timeDuration 1, a switch at 5.02
  // s puts the next one after 6.02 s.
  timeRecord_ = Time::Now() + timeDuration;
}

void UIAutoRotate::Update() {
  // The axis is not normalised, so its length scales the speed too. With the defaults, a frame of
  // 0.02 s turns the target by 1.2 degrees.
  if (IsRunning()) targetAnimObj->Rotate(rotateAxis * Time::Delta() * rotateSpeed);
}

void NVRotate::Update() { GetNode().Rotate({0, 0, speed}); }

void UIAutoTransform::Start() {
  if (!tweenTarget) tweenTarget = GetNode();
  if (changePos) ChangePos();
  if (changeEulr) ChangeEurlangle();
  if (changeScale) ChangeScale();
}

void UIAutoTransform::ChangePos() {
  if (forceStartPos) isLocalPos ? tweenTarget->SetLocalPosition(startPos) : tweenTarget->SetPosition(startPos);
  // The same flag picks the space for start and end, so startPos and endPos must both be given in
  // it.
  Loop((isLocalPos ? MoveLocalTo : MoveTo)(tweenTarget, endPos, posTime, posTweenType), posLoopType);
}

void UIAutoTransform::ChangeEurlangle() {
  if (forceStartEulr) isLocalEulr ? tweenTarget->SetLocalEuler(startEulr) : tweenTarget->SetEuler(startEulr);
  const Space space = isLocalEulr ? Space::Local : Space::World;
  Loop(RotateTo(tweenTarget, space, endEulr, eulrTime, eulrTweenType), eulrLoopType);
}

void UIAutoTransform::ChangeScale() {
  if (forceStartScale) tweenTarget->SetLocalScale(startScale);
  Loop(ScaleTo(tweenTarget, endScale, scaleTime, scaleTweenType), scaleLoopType);
}

}  // namespace nuvo
