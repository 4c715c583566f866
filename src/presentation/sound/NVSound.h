#pragma once

#include "engine/flow/Inject.h"
#include "presentation/scenes/GameSceneId.h"
#include "presentation/sound/GameAudioType.h"

namespace nuvo {

class GameAudioData;
class SoundManager;

/// Plays the game's numbered sounds through the sound manager.
class NVSound : public Injectable {
 public:
  void Play(GameAudioType type);
  /// In place of whatever music is playing.
  void PlayBgMusic(GameSceneId scene);
  void PlayTimedSound(GameAudioType type, float timeToPlay);
  /// Mutes or unmutes every layer, which is stored.
  void SetSoundEnable(bool enable);

 private:
  Inject<SoundManager> soundManager{this};
  Inject<GameAudioData> audioData{this};
};

}  // namespace nuvo
