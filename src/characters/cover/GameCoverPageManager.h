#pragma once

#include <memory>
#include <vector>

#include "game/widgets/AppClosedReportingView.h"
#include "kernel/facade/IBackButtonService.h"

namespace nuvo {

class CharacterController;
class GameBoyPlayerDressController;
class GameData;
class GameMainController;
class GamePlayerDressController;
class GamePluginManager;
class GameRecordStateModel;
class NVCharacterAnimation;
class SoundManager;
struct Clip;
struct NVAnimationData;
struct PlayModelAnimationSignal;
struct ShowOrHideMoreAppsSignal;

/// Runs the title scene: the player's girl strikes poses and the boy follows her. The back key quits here.
class GameCoverPageManager : public AppClosedReportingView, public IBackButtonListener {
 public:
  /// Covers the dolls until both are dressed.
  Ref<Node> fakeBg;
  /// Clips that the dolls have only on this page.
  std::vector<std::shared_ptr<Clip>> characterClips, boyCharacterClips;
  /// How far to its own side of the stage each doll stands. Leave it 0 if the clips move them apart.
  float spacing = 0;

  void Start() override;
  bool HandleBackButtonPress() override;
  void SubscribeToBackButtonEvent() override { backButtonService->AddListener(this); }
  void UnSubscribeFromBackButtonEvent() override { backButtonService->RemoveListener(this); }

 private:
  void OnRegister() override;
  void ReportAppClosed() override;

  Routine InitCharacter();
  Routine CreateBoyCharacter();
  void Pose();
  void PlayBoyAnimation(const NVAnimationData& girlClip);
  void PlayEnd();
  void ReleaseGirl();
  void RemoveBoy();

  RoutineHandle building_;
  Ref<CharacterController> girl_, boy_;
  Ref<NVCharacterAnimation> girlAnimation_;
  /// The girl's local position when she came.
  Vec3 initPos_{0};

  Inject<ShowOrHideMoreAppsSignal> moreAppsSignal{this};
  Inject<SoundManager> soundManager{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<GameMainController> gameMainController{this};
  Inject<IBackButtonService> backButtonService{this};
  Inject<GamePlayerDressController> dressController{this};
  Inject<GameBoyPlayerDressController> boyDressController{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<PlayModelAnimationSignal> playModelAnimationSignal{this};
  Inject<GameData> gameData{this};
};

}  // namespace nuvo
