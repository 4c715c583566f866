#include "presentation/sound/ToggleButtonViews.h"

#include "data/settings/SettingsStateModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

NUVO_COMPONENT(SettingToggleView, label, OnIcon, OffIcon, OnClick);
NUVO_COMPONENT(SoundToggleButtonView);
NUVO_COMPONENT(MusicToggleButtonView);
NUVO_COMPONENT(VibrationToggleButtonView);

void SettingToggleView::OnClick() {
  Flip();
  UpdateLabel();
}

void SettingToggleView::PlayClick(SoundLayer layer) {
  soundManager->PlaySound(SoundMapping::Map().GeneralButtonClick, layer, false);
}

void SettingToggleView::UpdateLabel() {
  const bool on = IsOn();
  if (label) label->SetText(fmt::format("{} {}", caption_, on ? "ON" : "OFF"));
  if (OnIcon) OnIcon->SetEnabled(on);
  if (OffIcon) OffIcon->SetEnabled(!on);
}

bool LayerToggleView::IsOn() const { return !soundManager->IsLayerMuted(layer_); }

void LayerToggleView::Flip() {
  if (IsOn()) return soundManager->MuteSoundLayer(layer_);
  soundManager->UnMuteSoundLayer(layer_);
  PlayClick(layer_);
}

bool VibrationToggleButtonView::IsOn() const { return settingsStateModel->VibrationOn(); }

void VibrationToggleButtonView::Flip() {
  PlayClick(SoundLayer::Main);
  settingsStateModel->ToogleVibration();
}

}  // namespace nuvo
