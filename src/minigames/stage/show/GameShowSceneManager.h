#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/registry/DanceData.h"
#include "game/widgets/AppClosedReportingView.h"
#include "kernel/facade/IBackButtonService.h"
#include "minigames/stage/show/ShowStage.h"
#include "presentation/scenes/GameSceneId.h"

namespace nuvo {

class Animator;
class AudioSource;
class ClipPlayer;
class GameBoyCharacterController;
class GameBoyPlayerDressController;
class GameCharacterController;
class GameData;
class GameMainController;
class GamePlayerDressController;
class GamePluginManager;
class GameRecordStateModel;
class IModalityManager;
class Image;
class SoundManager;
struct Clip;
struct GameCommonNameButtonSignal;
struct GameDelayLoadLevelSignal;
struct GameLoadLevelSignal;
struct GameRequestGiftSignal;
struct ProcessDanceStepSignal;

/// The move preview's part.
enum class PlayPreviewStatus { None, PlayTurn01, PlayDanceStep, PlayTurn02 };

/// Runs the dance show: the girl and her partner on the stage, the venue and
/// move designers, the performance with its record and picture, the popups and
/// the gift. The steps come and go through ProcessDanceStepSignal.
class GameShowSceneManager : public AppClosedReportingView, public IBackButtonListener {
 public:
  /// Clips that the two have only here, added under their own names.
  std::vector<std::shared_ptr<Clip>> characterClips, boyCharacterClips;
  DanceStep initDanceStep = DanceStep::Start;
  /// An Animator below with "Idle", "Open" and "Close"; an AudioSource below
  /// playing the venue's music.
  Ref<Node> curCurtainParent, curMusicParent;
  Ref<AudioSource> designDacneAudio;
  /// A ClipPlayer below with "dance_01".."dance_06"; its first child holds
  /// "camera" and "cameratarget".
  Ref<Node> cameraAnimParent;
  /// The stage and its venue slots.
  Ref<Node> environmentParent;
  /// Five children, each with a fill image: one bar for each move of the
  /// performance.
  Ref<Node> animPlayProcessUI;
  Ref<Node> pauseButton, tipEffect, stageTip;

  /// The stage score of a venue; empty for a name outside the five.
  static std::optional<int> StageScoreOf(std::string_view stageName);
  /// Each distinct move of the slots counts once, by its first slot's mark:
  /// 300, or 600 if advanced, the sum held between 300 and 2700.
  static int DanceScoreOf(const DanceData& dance);
  /// Ids each followed by ";", the lip colours taken out and only the last put
  /// at the end.
  static std::string MakeupToolsText(const std::vector<std::string>& ids);

  bool HandleBackButtonPress() override;

 private:
  void OnRegister() override;
  void OnUnRegister() override;
  void OnApplicationPause(bool paused) override;
  void ReportAppClosed() override;
  /// Where the player came from ("From_Map_Click" and the like), when she came by one of the four ways that count.
  void LogEntrySource(const std::string& event);

  Routine InitCharacter();
  void ProcessDanceStepEvent(DanceStep step);
  Routine WaitForSceneThenDesign();
  void ProcessNameButtonClick(const std::string& name);
  void ProcessGamePause(bool pause);
  void PlayEnd(GameSceneId next);

  // ---- The move preview

  void ProcessDanceSkillItemSelectEvent(int move);
  Routine StartTurn01();
  Routine StartDanceStep();
  Routine StartTurn02();
  Routine PlayMovePreview();
  Routine PlayTurn02Preview();
  void StopMovePreview();

  // ---- The performance

  void StartPerformance();
  void FillRecord();
  Routine StartPlayDanceAnims();
  /// The lights go out when the curtain has closed.
  void PutOutTheLights();
  Routine StartPlayCameraAnim();
  Routine StartRecordTime(int captureTick);
  void TakeCapture(int tick);
  void SaveRecordData();
  Ref<Animator> CurtainAnimator() const;
  /// The fill of the bar of the performance's move of that number.
  Ref<Image> ProgressBar(int index) const;
  Ref<AudioSource> VenueMusic() const;
  void SetVenueMusicVolume(float volume);
  void PlayDesignerMusic(bool play);
  void PlaceStageCamera();
  void OpenModal(const char* path);

  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<GamePlayerDressController> dressController{this};
  Inject<GameBoyPlayerDressController> boyDressController{this};
  Inject<GameMainController> mainController{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<SoundManager> soundManager{this};
  Inject<IModalityManager> modalityManager{this};
  Inject<IBackButtonService> backButtonService{this};
  Inject<ProcessDanceStepSignal> processDanceStepSignal{this};
  Inject<GameCommonNameButtonSignal> nameButtonSignal{this};
  Inject<GameDelayLoadLevelSignal> delayLoadLevelSignal{this};
  Inject<GameLoadLevelSignal> loadLevelSignal{this};
  Inject<GameRequestGiftSignal> requestGiftSignal{this};

  Ref<GameCharacterController> girl_;
  Ref<GameBoyCharacterController> boy_;
  ShowCouple couple_;
  Vec3 shadowPosRecord{0}, boyShadowPosRecord{0};
  /// Where the girl and her root stood when the show took her; she goes back there at the end.
  Vec3 girlFoundAt_{0}, girlRootFoundAt_{0};

  int randomKissId = 1;
  bool canPauseGame = false;
  PlayPreviewStatus playStatus = PlayPreviewStatus::None;
  int curAnimIndex = 0;
  int curShowTimes = -1, curCompleteTimes = -1;
  bool isProcessDance = false, isCameraAnimPlaying = false;
  int curShowVideoIndex = 0;
  bool recordDataSaved = false;
  /// This performance's picture was taken.
  bool captured_ = false;
  /// The first show ever waits for the player's first effect before it dances.
  bool waitingForFirstEffect_ = false;
  bool isWaitingForScene_ = false;
  bool ended_ = false;
};

}  // namespace nuvo
