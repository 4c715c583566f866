#pragma once

#include <string>

#include "game/flow/SceneSignals.h"
#include "kernel/facade/IBackButtonService.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameData;
class NVButton;

/// A scene manager for a scene with little code of its own: it times the visit, keeps the back key, and hears the
/// NVButtons below it.
class NVSceneBase : public GameView, public IBackButtonListener {
 public:
  /// Play begins when the change that brought the scene has finished, End when the next is asked for.
  enum class SceneStatus { Ready, Play, End };

  GameSceneId NextSceneID = GameSceneId::None;

  SceneStatus Status() const { return status_; }
  /// None quits the game.
  void ChangeScene(GameSceneId scene);
  /// Ends the timed event of the visit.
  void SceneTimeEnd();

  void SubscribeToBackButtonEvent() override { backButtonService->AddListener(this); }
  void UnSubscribeFromBackButtonEvent() override { backButtonService->RemoveListener(this); }
  bool HandleBackButtonPress() override { return OnBackButtonPress(); }
  void Start() override;

 protected:
  void AddListeners() override;

  virtual void PlayInit() {}
  virtual void PlayStart();
  virtual void OnLoadingFinished() { status_ = SceneStatus::Play; }
  virtual void PlayEnd();
  virtual bool OnBackButtonPress() { return true; }
  virtual void OnButtonClick(NVButton& button) {}

  Inject<GameLoadLevelSignal> loadLevelSignal{this};
  Inject<GameLoadLevelFinishedSignal> loadFinishedSignal{this};
  Inject<GameData> gameData{this};
  Inject<IBackButtonService> backButtonService{this};

 private:
  SceneStatus status_ = SceneStatus::Ready;
  /// Kept from the start: by the time the scene ends, the current scene is already the next one.
  std::string durationEvent_;
};

}  // namespace nuvo
