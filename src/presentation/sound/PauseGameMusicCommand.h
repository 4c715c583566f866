#pragma once

#include "kernel/context/GameCommand.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

/// Mutes or unmutes everything for PauseGameMusicSignal. No table binds it: it would overwrite the player's own
/// choice, which is stored in the same flags.
class PauseGameMusicCommand : public GameCommand {
 public:
  void Execute() override {
    logger->Log("PauseGameMusicCommand executed!");
    logger->Log(fmt::format("PauseGameMusicCommand - Attempting to {} game sounds", *mute ? "mute" : "unmute"));
    *mute ? soundManager->MuteAllLayers() : soundManager->UnMuteAllLayers();
  }

 private:
  Inject<bool> mute{this};
  Inject<SoundManager> soundManager{this};
};

}  // namespace nuvo
