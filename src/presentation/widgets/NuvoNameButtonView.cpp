/*
 * Gathers the ways to click a button in OnButtonClicked, which flips the image, makes the bound
 * calls and dispatches the name. OnRegister records the normal look, connects the name signal and
 * the back key, and starts the timers for the first click allowed and the automatic click.
 * enableButton gates each of these routes, and a press shows only when a tap would count.
 */
#include "presentation/widgets/NuvoNameButtonView.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

NUVO_COMPONENT(NuvoNameButtonView, selfButtonName, enableButton, disableButtonTime, handleClick, handleBackButton,
               handleNameSignal, autoWorkClick, autoWorkTime, handleScale, toScale, handleEvents, targetEvent,
               handleImage, isOn, toSprite, OnButtonClicked);

void NuvoNameButtonView::OnRegister() {
  fromScale_ = GetNode().LocalScale();
  // Recorded before SetSpriteStatus runs, which falls back on this sprite while isOn is false.
  if (const Ref<Image> image = Get<Image>()) recordSprite_ = image->sprite;
  SetSpriteStatus(isOn);

  if (handleNameSignal) {
    handleNameButtonSignal->Listen(this, [this](const std::string& name) {
      // An empty name clicks nothing, not even a button whose own name is empty.
      if (!name.empty() && name == selfButtonName) OnButtonClicked();
    });
  }
  if (handleBackButton) SubscribeToBackButtonEvent();

  enableButton = false;
  Invoke(disableButtonTime, [this] { enableButton = true; });
  if (autoWorkClick) {
    Invoke(autoWorkTime, [this] {
      if (handleClick) OnButtonClicked();
    });
  }
}

void NuvoNameButtonView::OnButtonClicked() {
  if (!enableButton) return;
  if (handleImage) SetSpriteStatus(isOn = !isOn);
  if (handleEvents)
    for (const BoundCall& call : targetEvent) call();
  nameButtonSignal->Dispatch(selfButtonName);
}

void NuvoNameButtonView::SetSpriteStatus(bool on) {
  if (const Ref<Image> image = Get<Image>()) image->sprite = on ? toSprite : recordSprite_;
}

void NuvoNameButtonView::OnPointerClick(const PointerEvent&) {
  if (!enableButton) return;
  soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
  if (!handleClick) return;
  // Drops the pending automatic click, so that a tap is not followed by a second one. The timer
  // that sets enableButton can go too, as it is already set here.
  CancelInvoke();
  OnButtonClicked();
}

bool NuvoNameButtonView::HandleBackButtonPress() {
  OnButtonClicked();
  // The answer is true even when enableButton kept the click from counting.
  return true;
}

void NuvoNameButtonView::OnPointerDown(const PointerEvent&) {
  grown_ = TakesTouch() && handleScale;
  if (grown_) GetNode().SetLocalScale(toScale);
}

// A press that it showed is undone even if it has stopped taking touches since.
void NuvoNameButtonView::OnPointerUp(const PointerEvent&) {
  // Reads and clears the flag in one step, so a release without a shown press leaves the scale
  // alone.
  if (std::exchange(grown_, false)) GetNode().SetLocalScale(fromScale_);
}

}  // namespace nuvo
