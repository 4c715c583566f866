#pragma once

#include "game/rewards/RewardSignals.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GamePluginManager;
class GameRecordStateModel;
class Label;
class SoundManager;

/// Celebrates a new level. Closing it ends the reward chain.
class GameLevelPopupView : public GameView {
 public:
  Ref<Label> levelText, text;

  /// For its button.
  void templateDisAppear();

  void Start() override;

 private:
  void OnRegister() override;
  Routine Disappear();

  Inject<GiftGoldMoveFinishSignal> moveFinishSignal{this};
  Inject<SoundManager> soundManager{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<GamePluginManager> pluginManager{this};

  bool isClosing_ = false;
};

}  // namespace nuvo
