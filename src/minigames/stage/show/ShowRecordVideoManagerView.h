#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/registry/NVAnimationData.h"
#include "game/widgets/AppClosedReportingView.h"
#include "kernel/facade/IBackButtonService.h"
#include "minigames/stage/show/RecordVideoData.h"
#include "minigames/stage/show/ShowStage.h"

namespace nuvo {

class Camera;
class GameBoyCharacterController;
class GameBoyPlayerDressController;
class GameCharacterController;
class GameData;
class GamePlayerDressController;
class GamePluginManager;
class GameRecordStateModel;
class ItemConfigModel;
class RawImage;
class SoundManager;
struct Clip;
struct GameCommonNameButtonSignal;
struct HandleCommonNameButtonSignal;
struct NuvoAssetData;
struct RequestAssetMaterialSignal;
struct ResultAssetMaterialSignal;

/// Stages a saved performance again, away from the scene's own content: the
/// girl in her recorded clothes and makeup, her partner, the venue, the moves
/// under the camera clips, the effects at their moments, the kiss and the
/// roses.
class ShowRecordVideoManagerView : public AppClosedReportingView, public IBackButtonListener {
 public:
  /// Stages the performance under way (the show's own replay) rather than a
  /// saved one.
  bool isCurVideo = false;
  Ref<Node> hideTargetParent, transitionParent, showTargetParent, grayBg;
  std::vector<std::shared_ptr<Clip>> characterClips, boyCharacterClips;
  /// Where the replay is shown, over whatever the scene draws; without it the replay's camera draws on the screen.
  Ref<RawImage> screen;

  /// What the replay calls its boy, apart from the scene's own partner.
  static constexpr const char* kBoyName = "ReplayBoyCharacter";
  static constexpr const char* kGirlName = "GirlCharacter";

  bool HandleBackButtonPress() override;

 private:
  void OnRegister() override;
  void OnUnRegister() override;
  void ReportAppClosed() override { LogVisit("App_Closed"); }
  /// The visit of the saved list; the show reports its own.
  void LogVisit(const std::string& event);

  void StartReplay(const std::string& showName);
  /// The saved record of that name, marked seen; nothing when there is none.
  std::optional<RecordVideoData> TakeSavedRecord(const std::string& showName);
  void BuildStage(const RecordVideoData& staged, const RecordVideoData& partner);
  void OnNameButton(const std::string& name);
  void TogglePause();
  void RequestStop();
  /// Ends the replay as its "VideoBack" button does.
  void PressBack();
  Routine PlayRecord();
  Routine PlayEffects();
  Routine PlayCamera();
  Routine StopReplay();
  void ApplyMakeup();
  void UndoReplayState();

  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<GamePlayerDressController> dressController{this};
  Inject<GameBoyPlayerDressController> boyDressController{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<SoundManager> soundManager{this};
  Inject<ItemConfigModel> itemConfigModel{this};
  Inject<IBackButtonService> backButtonService{this};
  Inject<GameCommonNameButtonSignal> nameButtonSignal{this};
  Inject<HandleCommonNameButtonSignal> handleNameButtonSignal{this};
  Inject<RequestAssetMaterialSignal> requestMaterialSignal{this};
  Inject<ResultAssetMaterialSignal> resultMaterialSignal{this};

  std::optional<RecordVideoData> recordData;
  Ref<Node> environmentParent, cameraAnimParent, curCurtainParent, curMusicParent;
  Camera* mainCamera = nullptr;
  Ref<Node> mainCameraNode;
  Ref<GameCharacterController> girl_;
  Ref<GameBoyCharacterController> boy_;
  ShowCouple couple_;
  std::vector<int> animIndexList;
  std::vector<RecordEffectData> effectDataList;
  std::vector<std::shared_ptr<NuvoAssetData>> makeupDataList;
  int kiss_ = 0;
  bool isPlayingVideo = false, isProcessDance = true, animIsPlaying = false, isCameraAnimPlaying = false;
  bool paused = false, closeVideo = false;
  /// This view started the replay under way, and owns the registry's flags
  /// until it ends.
  bool owns_ = false;
  int timeRecord = 0;
};

}  // namespace nuvo
