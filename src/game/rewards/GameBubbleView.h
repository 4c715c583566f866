#pragma once

#include "game/flow/SceneSignals.h"
#include "game/rewards/RewardSignals.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameData;
class GamePluginManager;
class GameRecordStateModel;
class SoundManager;

/// Offers the way on when the reward chain has ended. The two nodes are scene buttons with targets of their own.
class GameBubbleView : public GameView {
 public:
  Ref<Node> next;
  /// One named "BubbleBg" comes and goes; any other stays. Without one the player is taken to the map.
  Ref<Node> bubbleTip;
  /// Used instead during the tutorial, if it is set.
  Ref<Node> bubbleShowTip;

  void FirstAppearTips();
  /// Hides the bubble for a while.
  void CloseBubbleTip();

  void Start() override;

 private:
  void OnRegister() override;
  Routine ShowNextButton();
  void ShowBubble();
  Routine PopUpToStay();
  Routine PulseAndLeave();

  Inject<GamePluginManager> pluginManager{this};
  Inject<GiftGoldMoveFinishSignal> giftGoldMoveFinishSignal{this};
  Inject<CloseBubbleTipSignal> closeBubbleTipSignal{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<SoundManager> soundManager{this};
  Inject<GameData> gameData{this};
  Inject<GameLoadLevelSignal> loadLevelSignal{this};

  /// The bubble's showing or its pause, whichever is under way.
  RoutineHandle bubbleStep_;
};

}  // namespace nuvo
