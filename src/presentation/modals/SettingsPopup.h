#pragma once

#include "engine/flow/Command.h"
#include "engine/flow/Signal.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class IModalityManager;
class SoundManager;

struct RequestOpenSettingsSignal : Signal<> {};

class OpenSettingsButtonView : public MainView {
 public:
  /// Content binds it to the button.
  void OnClick();

 private:
  Inject<RequestOpenSettingsSignal> openSettingsSignal{this};
  Inject<SoundManager> soundManager{this};
};

/// Shows "GamePopups/SettingsModal" over whatever is open.
class OpenSettingCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<IModalityManager> modalityManager{this};
};

}  // namespace nuvo
