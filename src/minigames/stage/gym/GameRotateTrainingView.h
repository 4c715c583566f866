#pragma once

#include <optional>
#include <string>
#include <vector>

#include "presentation/views/GameView.h"

namespace nuvo {

class Animator;
class GameMainController;
class GamePlayerDressController;
class GamePluginManager;
class GameRecordStateModel;
class Label;
class SoundManager;
struct GameCommonNameButtonSignal;
struct GenerateTraningStarSignal;
struct GiftGoldMoveFinishSignal;
struct ScoreAddAnimationSignal;
struct SetTrainingTypeSignal;
struct StartTimingSignal;
struct SwipeGesture;
struct SwipeGestureSignal;
struct TimeOutSignal;
struct TrainingOpenGiftPanel;

/// Spinning: a swipe to the left sets the girl turning, the turn slows down by itself, and every full turn is a point,
/// counted by the yaw of her skeleton's root. Every third point is a coin.
class GameRotateTrainingView : public GameView {
 public:
  /// The named buttons that choose this exercise; "Training_Rotate" and "Training_Close" when none are given.
  std::vector<std::string> selfNames;
  /// How much of the spin is lost each second.
  float reduceSpeed = 0.1f;
  Ref<Label> RotateCountText;
  Ref<Node> Tip, countDown;

  bool IsSelected() const { return enableSelf_; }
  bool IsTimeUp() const { return isTimeUp_; }

  void Update() override;

 private:
  void OnRegister() override;
  void OnUnRegister() override;

  void ProcessNameButtonClick(const std::string& name);
  void ProcessSwipeGesture(const SwipeGesture& swipe);
  void AddRotateSpeed(float value);
  void CountTurns();
  void CountTurn();
  void StopGame();
  void SceneTimesAdd();
  Routine StartGame();
  Ref<Node> FindRootBone() const;

  Inject<GameMainController> mainController{this};
  Inject<GamePlayerDressController> dressController{this};
  Inject<GameRecordStateModel> gameRecord{this};
  Inject<SoundManager> soundManager{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<GameCommonNameButtonSignal> nameButtonSignal{this};
  Inject<SwipeGestureSignal> swipeGestureSignal{this};
  Inject<GiftGoldMoveFinishSignal> giftGoldMoveFinishSignal{this};
  Inject<TimeOutSignal> timeOutSignal{this};
  Inject<TrainingOpenGiftPanel> openGiftPanelSignal{this};
  Inject<StartTimingSignal> startTimingSignal{this};
  Inject<SetTrainingTypeSignal> setTrainingTypeSignal{this};
  Inject<ScoreAddAnimationSignal> scoreAddAnimationSignal{this};
  Inject<GenerateTraningStarSignal> generateStarSignal{this};

  bool enableSelf_ = false;
  Ref<Node> targetTrans_, rotateTrans_;
  Ref<Animator> targetAnimator_;
  bool isTimeUp_ = true, AddCount_ = false, isFirstBreak_ = false;
  /// The root's yaw at the last frame of the run; none before its first.
  std::optional<float> lastYaw_;
};

}  // namespace nuvo
