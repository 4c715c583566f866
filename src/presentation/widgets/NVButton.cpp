/*
 * Turns pointer events into scale changes, sounds and callbacks. A press on NVButton scales the
 * node from the scale recorded in OnCreate, and a click goes to the sound and then to onClick.
 * NVToggleButton replaces the click with a flip of isOn and leaves the sprite to Update, while
 * ButtonScaleEffect stops its running routine before it starts the next.
 */
#include "presentation/widgets/NVButton.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "presentation/sound/NVSound.h"

namespace nuvo {

NUVO_COMPONENT(NVButton, m_ButtonID, m_SoundType, PressAnimation);
NUVO_COMPONENT(NVToggleButton, isOn, onSprite, offSprite, SetOn);
NUVO_COMPONENT(ButtonScaleEffect, _downScale, _downDuration, _upDuration);

void NVButton::OnCreate() {
  GameView::OnCreate();
  localScale_ = GetNode().LocalScale();
}

void NVButton::OnButtonPress(bool pressed) {
  if (!PressAnimation) return;
  // The factor applies to the recorded scale, not the current one, so presses do not add up: a
  // node at 2 goes to 2.2 and back to 2.
  GetNode().SetLocalScale(localScale_ * (pressed ? 1.1f : 1.f));
  if (onPress) onPress(*this, pressed);
}

void NVButton::OnButtonClick() {
  // Start-up may ask in a dialog before the game's wiring exists; that dialog's buttons work, without their sound.
  if (sound) {
    sound->Play(m_SoundType);
  } else {
    Log::Info("{} clicks without a sound, outside the game's wiring", GetNode().Path());
  }
  if (onClick) onClick(*this);
}

void NVToggleButton::OnCreate() {
  UpdateSprite();
  NVButton::OnCreate();
}

void NVToggleButton::Update() {
  if (isOn != saveOn_) UpdateSprite();
}

void NVToggleButton::OnButtonClick() {
  if (Get<Image>()) isOn = !isOn;
}

void NVToggleButton::UpdateSprite() {
  // Recorded before the early return, so a toggle without an image or sprites does not try again
  // each frame; sprites set later show at the next change of isOn.
  saveOn_ = isOn;
  const Ref<Image> image = Get<Image>();
  if (!image || !onSprite || !offSprite) return;
  image->sprite = isOn ? onSprite : offSprite;
  image->SetNativeSize();
}

void ButtonScaleEffect::OnPointerDown(const PointerEvent&) {
  StopAllRoutines();
  Run(ChangeScaleRoutine(1, _downScale, _downDuration));
}

void ButtonScaleEffect::OnPointerUp(const PointerEvent&) {
  StopAllRoutines();
  // Starts from the current scale, since a quick release may catch the shrink halfway.
  Run(ChangeScaleRoutine(GetNode().LocalScale().x, 1, _upDuration));
}

void ButtonScaleEffect::OnDisable() { GetNode().SetLocalScale(Vec3(1)); }

Routine ButtonScaleEffect::ChangeScaleRoutine(float begin, float end, float duration) {
  for (float time = 0; time < duration; time += Time::kFixedDelta) {
    GetNode().SetLocalScale(Vec3(Lerp(begin, end, time / duration)));
    co_await NextFrame();
  }
  // The loop ends short of the full duration, so the exact end is set here. A duration of 0 skips
  // the loop, and its division, and lands here at once.
  GetNode().SetLocalScale(Vec3(end));
}

}  // namespace nuvo
