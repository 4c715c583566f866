#pragma once

#include <deque>

#include "engine/ui/PointerEvents.h"
#include "game/rewards/RewardSignals.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class ClipPlayer;
class GameData;
class GamePluginManager;
class GameRecordStateModel;
class Image;
class Label;

/// A scene's progress bar. It counts up the coins that arrive, one point at a time, and at 100 asks for the gift. A
/// drag that starts on it goes nowhere.
class GameAddValueView : public GameView, public DragHandler {
 public:
  /// Whose value it shows; see GameData::GetSceneValue.
  GameSceneId sceneId = GameSceneId::None;
  int maxValue = 100;
  Ref<Image> BarImage;
  /// Bounces the icon for each coin.
  Ref<ClipPlayer> starAnima;
  /// Optional: "58/100", and something to show for a moment when the bar is full.
  Ref<Label> scoreText;
  Ref<Node> Effect;

  void AddValue(int value);
  bool IsFull() const { return Value() >= float(maxValue); }

 private:
  void OnRegister() override;
  Routine CountCoins();
  Routine CountUp(int coin);
  void FinishCoin();
  void Show(float value);
  float Value() const;

  Inject<GameData> gameData{this};
  Inject<GoldMoveFinishSignal> goldMoveFinishSignal{this};
  Inject<GameRequestGiftSignal> gameRequestGiftSignal{this};
  Inject<GameRecordStateModel> gameRecordStateModel{this};
  Inject<GamePluginManager> pluginManager{this};

  std::deque<int> waitingCoins_;
  RoutineHandle counting_;
};

}  // namespace nuvo
