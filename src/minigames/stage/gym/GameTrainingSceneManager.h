/*
 * Declares the view at the centre of the gym scene. It takes its services and signals by
 * injection, keeps which exercise is current, and holds on to the character, her animator and the
 * modal handle between calls. The steps that take time, bringing the character in and opening the
 * finish panel, are routines.
 */
#pragma once

#include <memory>

#include "presentation/scenes/GameSceneId.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class Animator;
class AppModalHandle;
class GameCharacterController;
class GameData;
class GameMainController;
class GamePlayerDressController;
class GamePluginManager;
class IModalityManager;
class SoundManager;
struct GameDelayLoadLevelSignal;
struct GameRequestGiftSignal;
struct PauseTimeSignal;
struct ScoreAddAnimationSignal;
struct SetTrainingTypeSignal;
struct StateMachine;
struct TimeOutSignal;
struct TrainingOpenGiftPanel;
// An enum class declared without an underlying type is an int, so this line alone is enough to
// store and return the value here. Code that names an enumerator needs TrainingSignals.h.
enum class TrainingGameType;

/// The gym: brings the girl in, offers the two exercises, and shows the time-out, the points and the finish panel.
/// Its progress, analytics and gift are those of the school's id, which it takes as its own.
class GameTrainingSceneManager : public GameView {
 public:
  std::shared_ptr<StateMachine> targetAnimController;
  Ref<Node> scoreParentTrans, TimeOutSceneObject, uiParent;

  TrainingGameType CurrentType() const { return mTrainingGameType_; }

 private:
  void OnRegister() override;
  void OnUnRegister() override;

  Routine InitCharacter();
  void ReleaseCharacter();
  void SetTrainingType(TrainingGameType type) { mTrainingGameType_ = type; }
  void StopGame();
  Routine DelayOpenFinishPanel();
  void GenerateScoreImage();
  void OpenGiftPanel(GameSceneId scene);

  Inject<GamePlayerDressController> dressController{this};
  Inject<GameMainController> mainController{this};
  Inject<GameData> gameData{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<SoundManager> soundManager{this};
  Inject<IModalityManager> modalityManager{this};
  Inject<GameDelayLoadLevelSignal> delayLoadLevelSignal{this};
  Inject<SetTrainingTypeSignal> setTrainingTypeSignal{this};
  Inject<TimeOutSignal> timeOutSignal{this};
  Inject<ScoreAddAnimationSignal> scoreAddAnimationSignal{this};
  Inject<GameRequestGiftSignal> requestGiftSignal{this};
  Inject<TrainingOpenGiftPanel> openGiftPanelSignal{this};
  Inject<PauseTimeSignal> pauseTimeSignal{this};

  GameSceneId mCurSceneId_ = GameSceneId::School;
  // Value-initialised to 0, so CurrentType answers Jumping, the enumerator with that value, until
  // SetTrainingType is called.
  TrainingGameType mTrainingGameType_{};
  std::shared_ptr<AppModalHandle> AgainPanelModalHandle_;
  Ref<GameCharacterController> girl_;
  Ref<Animator> animator_;
  std::shared_ptr<StateMachine> arrivalMachine_;
};

}  // namespace nuvo
