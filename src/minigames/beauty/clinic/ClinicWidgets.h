#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/motion/Ease.h"
#include "engine/ui/PointerEvents.h"
#include "game/registry/BeautyData.h"
#include "kernel/facade/IBackButtonService.h"
#include "minigames/beauty/clinic/ClinicSignals.h"
#include "presentation/scenes/GameSceneId.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class AudioSource;
class GameData;
class GameMainController;
class GamePluginManager;
class Image;
class SoundManager;
struct GameLoadLevelSignal;

/// A tool's meter, filling or emptying as the tool works: the syringe's fill, the thermometer's column.
class GameScaleView : public GameView {
 public:
  float ValueFrom = 0, ValueTo = 1;
  /// Fill a second.
  float speed = 1;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPlay(GameClinicItemId tool);
  Routine Fill();

  Inject<ClinicPlayAniSignal> mClinicPlayAniSignal{this};
  Inject<SoundManager> soundManager{this};
  GameClinicItemId itemId = GameClinicItemId::None;
};

/// The stethoscope's heartbeat: a wave that runs three times, and a heart that pops up at the end of each.
class GameClinicHeartBeatEffectView : public GameView {
 public:
  /// A clip player below it plays the stethoscope's clips.
  Ref<Node> heartBeatParentObj;
  Ref<Image> waveImg;
  /// At scale 0 until their beat.
  std::vector<Ref<Node>> hearts;
  /// Wave fill a second.
  float speed = 1;

 private:
  void OnRegister() override;
  void OnPlay(GameClinicItemId tool);
  Routine Beat();
  void PlayBeat(bool play);

  Inject<ClinicPlayAniSignal> mClinicPlayAniSignal{this};
  Inject<SoundManager> soundManager{this};
};

/// A tool picture's own clip, a second after any tool is done.
class GameClinicPlayTargetAnimation : public GameView {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPlay(GameClinicItemId tool);

  Inject<ClinicPlayAniSignal> mClinicPlayAniSignal{this};
  Inject<SoundManager> soundManager{this};
};

/// Slides the tool panel to the other group of four.
class GameTweenPositionView : public GameView, public ClickHandler {
 public:
  Ref<Node> target;
  Vec3 initPosition{0}, targetPosition{0};
  float time = 0.5f;
  Ease mTweenType = Ease::OutBack;
  /// The panel state it answers to.
  MoveType type = MoveType::Up;

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnRegister() override;
  void MoveItem(MoveType moveType);

  Inject<ClinicItemUpDownStateSignal> mClinicItemUpDownStateSignal{this};
  Inject<SoundManager> soundManager{this};
};

/// The finish panel's button, and the back key while it shows: back to the map.
class GameClinicCloseFinishPanelView : public GameView, public IBackButtonListener, public ClickHandler {
 public:
  Ref<Node> mFinishPabel;
  std::string popUpName, eventName;
  /// Analytics parameter names and their values, pair by pair.
  std::vector<std::string> paraName, valueName;
  GameSceneId sceneId = GameSceneId::Clinic;

  void OnPointerClick(const PointerEvent& event) override;
  void SubscribeToBackButtonEvent() override { backButtonService->AddListener(this); }
  void UnSubscribeFromBackButtonEvent() override { backButtonService->RemoveListener(this); }
  bool HandleBackButtonPress() override;

 private:
  void OnRegister() override { SubscribeToBackButtonEvent(); }
  void OnUnRegister() override;
  void Close();

  Inject<GamePluginManager> pluginMgr{this};
  Inject<GameData> gameData{this};
  Inject<GameMainController> mainController{this};
  Inject<IBackButtonService> backButtonService{this};
  Inject<GameLoadLevelSignal> loadLevelSignal{this};
};

}  // namespace nuvo
