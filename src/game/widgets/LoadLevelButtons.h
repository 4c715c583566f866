#pragma once

#include <string>

#include "engine/flow/Signal.h"
#include "game/widgets/GameButtonSignals.h"
#include "game/widgets/TouchAnimation.h"
#include "kernel/facade/IBackButtonService.h"
#include "presentation/scenes/GameSceneId.h"
#include "presentation/widgets/NVButton.h"

namespace nuvo {

class GameData;
class GameMainController;
class SoundManager;
struct GameLoadLevelSignal;

/// A building was chosen. The map asks for its scene when it is ready to.
struct SendGameSceneIdSignal : Signal<GameSceneId> {};

/// What the two scene buttons share: a tap or the back key sounds a click and asks for `targetSceneId`. A change of
/// scene refuses another until it has ended, so till then a tap shows no press and does nothing.
class SceneButtonView : public GameButtonTouchDownUpView, public ClickHandler, public IBackButtonListener {
 public:
  GameSceneId targetSceneId = GameSceneId::None;
  bool handleBackButton = false, handleButtonClick = true;
  /// The click: "BuildingButtonClick", "BubbleClick", or else the common one.
  std::string AudioType = "Common";
  /// For ForbidButtonUITouchSignal.
  ButtonLayerType type = ButtonLayerType::None;

  void OnPointerClick(const PointerEvent&) override;
  bool HandleBackButtonPress() override;
  void CheckContent() const override;
  bool TakesTouch() const override;

 protected:
  void OnRegister() override;
  virtual void RequestScene(bool tapped) = 0;

 private:
  Inject<SoundManager> soundManager{this};
  Inject<ForbidButtonUITouchSignal> forbidTouchSignal{this};
  Inject<IBackButtonService> backButtonService{this};
  Inject<GameMainController> mainCtrl{this};
};

/// Changes the scene.
class GameLoadLevelButtonView : public SceneButtonView {
 private:
  void RequestScene(bool tapped) override;

  Inject<GameLoadLevelSignal> loadLevelSignal{this};
};

/// A building of the map.
class GameLoadLevelMapButtonView : public SceneButtonView {
 private:
  void RequestScene(bool tapped) override;

  Inject<SendGameSceneIdSignal> sendIdSignal{this};
  Inject<GameData> gameData{this};
};

/// An NVButton that also changes the scene.
class GameLoadSceneButton : public NVButton, public IBackButtonListener {
 public:
  GameSceneId m_SceneID = GameSceneId::None;
  bool EnableBackService = true;

  void OnButtonClick() override;
  bool HandleBackButtonPress() override;

 protected:
  void AddListeners() override;

 private:
  Inject<GameLoadLevelSignal> loadLevelSignal{this};
  Inject<IBackButtonService> backButtonService{this};
};

/// Changes the scene for a clip's event or a bound call.
class GameLoadLevelModelView : public GameView {
 public:
  GameSceneId bulidSceneId = GameSceneId::None;

  void LoadLevel();

 private:
  Inject<GameLoadLevelSignal> loadLevelSignal{this};
  Inject<SoundManager> soundManager{this};
};

}  // namespace nuvo
