/*
 * Handles presses and clicks for the general game buttons. GameUIButtonView routes pointer events
 * to the Process methods, which its subclasses override; the id button turns a click into a
 * signal, a sound and bound calls. The switch button changes its picture when a signal names its
 * id, and the music button keeps its picture in step with the sound layers.
 */
#include "game/widgets/GameUIButtonView.h"

#include "engine/motion/ClipPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/widgets/GameButtonSignals.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

NUVO_COMPONENT(GameUIButtonView, onPressScale, onReleaseScale);
NUVO_COMPONENT(GameCommonIdButtonView, selfButtonId, handleButtonClick, handleEvents, targetEvent, OnButtonClick);
NUVO_COMPONENT(GameSwitchCommonIdButtonView, OnNormalImageSpr, OffNormalImageSpr, isOn);
NUVO_COMPONENT(GameMusicSettingButtonView, switchSprite, OnClick);
NUVO_COMPONENT(GameStartButtonView, onPressScale, PlayAnimation);

void GameUIButtonView::ProcessButtonPress(const PointerEvent&, bool pressed) {
  GetNode().SetLocalScale(pressed ? onPressScale : onReleaseScale);
}

void GameCommonIdButtonView::ProcessButtonClick(const PointerEvent&) {
  if (handleButtonClick) OnButtonClick();
}

// Content can call this directly, and then handleButtonClick is not asked. The signal goes out
// first, then the sound, and the bound calls come last.
void GameCommonIdButtonView::OnButtonClick() {
  idButtonSignal->Dispatch(selfButtonId);
  soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
  if (handleEvents)
    for (const BoundCall& call : targetEvent) call();
}

void GameSwitchCommonIdButtonView::OnRegister() {
  changeSwitchButtonStatusSignal->Listen(this, &GameSwitchCommonIdButtonView::changeButtonStatus);
}

void GameSwitchCommonIdButtonView::changeButtonStatus(bool on, GameButtonID id) {
  // The signal reaches each listening switch button, so those with another id must ignore it.
  if (id != selfButtonId) return;
  isOn = on;
  Get<Image>()->sprite = on ? OnNormalImageSpr : OffNormalImageSpr;
}

void GameMusicSettingButtonView::OnRegister() {
  // The picture set in content stands for "on". It must be saved before ShowState, which may
  // replace it with switchSprite.
  recordSprite_ = Get<Image>()->sprite;
  // One audible layer is enough for "on": with Music muted and Main not, the first click mutes
  // everything.
  isOn_ = !soundManager->IsLayerMuted(SoundLayer::Music) || !soundManager->IsLayerMuted(SoundLayer::Main);
  ShowState();
}

void GameMusicSettingButtonView::OnClick() {
  isOn_ = !isOn_;
  ShowState();
  if (isOn_) return soundManager->UnMuteAllLayers(true);
  soundManager->StopSoundLayer(SoundLayer::Main);
  soundManager->MuteAllLayers();
}

void GameMusicSettingButtonView::ShowState() {
  Image& image = *Get<Image>();
  image.sprite = isOn_ ? recordSprite_ : switchSprite;
  image.SetNativeSize();
}

void GameStartButtonView::PlayAnimation() { Get<ClipPlayer>()->Play("ButtonScaleChante"); }

void GameStartButtonView::OnPointerDown(const PointerEvent&) {
  // Stopped first, so that a running clip can't compete with the pressed size. Release sets no
  // size itself but plays the clip again.
  Get<ClipPlayer>()->Stop();
  GetNode().SetLocalScale(onPressScale);
}

}  // namespace nuvo
