#pragma once

#include <string_view>

#include "presentation/sound/SoundLayer.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class Image;
class Label;
class SettingsStateModel;
class SoundManager;

/// A button that flips one setting and shows it. Each of the three elements may be absent.
class SettingToggleView : public MainView {
 public:
  Ref<Label> label;
  Ref<Image> OnIcon, OffIcon;

  /// Content binds it to the button.
  void OnClick();
  void OnInjected() override { UpdateLabel(); }

 protected:
  explicit SettingToggleView(std::string_view caption) : caption_(caption) {}

  virtual bool IsOn() const = 0;
  virtual void Flip() = 0;
  void PlayClick(SoundLayer layer);

  Inject<SoundManager> soundManager{this};

 private:
  void UpdateLabel();

  std::string_view caption_;
};

/// Mutes a layer in silence, and unmutes it with a click on that layer.
class LayerToggleView : public SettingToggleView {
 protected:
  LayerToggleView(std::string_view caption, SoundLayer layer) : SettingToggleView(caption), layer_(layer) {}

 private:
  bool IsOn() const override;
  void Flip() override;

  SoundLayer layer_;
};

class SoundToggleButtonView : public LayerToggleView {
 public:
  SoundToggleButtonView() : LayerToggleView("SOUND", SoundLayer::Main) {}
};

class MusicToggleButtonView : public LayerToggleView {
 public:
  MusicToggleButtonView() : LayerToggleView("MUSIC", SoundLayer::Music) {}
};

class VibrationToggleButtonView : public SettingToggleView {
 public:
  VibrationToggleButtonView() : SettingToggleView("VIBRATE") {}

 private:
  bool IsOn() const override;
  void Flip() override;

  Inject<SettingsStateModel> settingsStateModel{this};
};

}  // namespace nuvo
