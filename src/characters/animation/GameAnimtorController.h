#pragma once

#include <string>

#include "presentation/views/GameView.h"

namespace nuvo {

class AudioSource;
class SoundManager;
struct InitCharacterSignal;
struct RequestPlayAnimSignal;

/// Sets the parameters of a girl's animator from the action numbers of RequestPlayAnimSignal.
class GameAnimtorController : public GameView {
 public:
  /// For a clip's event: plays the voice of the clip that the animator is just starting.
  void PlayAnimAudio();

 private:
  void OnRegister() override;
  void Act(int action);

  std::string selfCharacterName_;
  Ref<AudioSource> audioSource_;

  Inject<InitCharacterSignal> initCharacterSignal{this};
  Inject<RequestPlayAnimSignal> requestAnimSignal{this};
  Inject<SoundManager> soundManager{this};
};

}  // namespace nuvo
