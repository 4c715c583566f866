#pragma once

#include <string>

#include "engine/flow/Command.h"
#include "game/flow/SceneSignals.h"

namespace nuvo {

class GameData;
class GameMainController;
class SoundManager;

/// Answers GameLoadLevelSignal: covers the screen, lets the old scene end, and brings in the new one.
class GameLoadLevelButtonCommand : public Command {
 public:
  void Execute() override;

 private:
  Routine ChangeScene(std::string sceneName);
  /// A scene that cannot load is told of, and the player goes back to the map; without the map the game cannot go on.
  void GoBackToMap(const std::string& sceneName, const std::string& reason);
  void NoteSceneForRating();
  void AddPhoneMessage();

  Inject<GameData> gameData{this};
  Inject<GameMainController> mainCtrl{this};
  Inject<GameSceneId> targetSceneId{this};
  Inject<GameDelayLoadLevelSignal> delaySignal{this};
  Inject<GameLoadLevelFinishedSignal> finishedSignal{this};
  Inject<SoundManager> soundManager{this};

  bool isHeld_ = false, isNewSceneLoaded_ = false;
};

}  // namespace nuvo
