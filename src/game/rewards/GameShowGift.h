#pragma once

#include "game/rewards/RewardSignals.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameData;
class GameRecordStateModel;
class IModalityManager;
class SoundManager;

/// Rewards a finished scene: fixes its score, adds its star, and opens the gift and, after it, the level popup.
class GameShowGift : public GameView {
 public:
  /// Its local position is where the gift stands, from the middle of the screen.
  Ref<Node> StarTemplate;

  void ShowGift(GameSceneId scene);
  void CreateLevelUpPopup();

 private:
  void OnRegister() override;
  int ScoreOf(GameSceneId scene) const;

  Inject<GameRequestGiftSignal> gameRequestGiftSignal{this};
  Inject<LevelUpSignal> levelUpSignal{this};
  Inject<SoundManager> soundManager{this};
  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<IModalityManager> modalityManager{this};
};

}  // namespace nuvo
