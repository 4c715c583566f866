/*
 * Drives the dance show as a step machine. Buttons, the back key and finished waits dispatch a
 * DanceStep, and ProcessDanceStepEvent stores it in GameData and sets the camera, music, dolls and
 * popups for it. InitCharacter takes the girl, creates her partner and only then dispatches the
 * first step; PlayEnd undoes this when the scene ends. Inside the move designer, a smaller machine
 * over playStatus turns the couple, previews the chosen move and turns them back. Both machines
 * run their waits as routines, so PlayEnd stops these before it touches the dolls.
 */
#include "minigames/stage/show/GameShowSceneManager.h"

#include <algorithm>

#include "characters/animation/GamePlayerShadowController.h"
#include "characters/animation/IdleChoosers.h"
#include "characters/dressing/GameBoyPlayerDressController.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/flow/GameMainController.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/flow/SceneSignals.h"
#include "game/platform/GamePluginManager.h"
#include "game/platform/SceneVisitEvents.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/rewards/RewardSignals.h"
#include "kernel/facade/IModalityManager.h"
#include "minigames/stage/show/RecordVideoData.h"
#include "minigames/stage/show/ShowSignals.h"
#include "minigames/stage/show/ShowStage.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/ButtonSignals.h"
#include "util/CameraUtils.h"

namespace nuvo {
namespace {

constexpr GameSceneId kScene = GameSceneId::Show;
const Vec3 kBelowTheStage{0, -10, 0}, kShadowOffset{0, 0.03f, 0};

}  // namespace

// Returns an empty Ref when there is no bar node, the index is out of range or no image below has
// a fill, so callers test the result. Images without a fill are passed over, and inactive ones are
// searched too.
Ref<Image> GameShowSceneManager::ProgressBar(int index) const {
  if (!animPlayProcessUI || index < 0 || index >= animPlayProcessUI->ChildCount()) return {};
  for (const Ref<Image>& image : animPlayProcessUI->Child(index)->GetAllInChildren<Image>(Inactive::Include))
    if (image->fill != ImageFill::None) return image;
  return {};
}

namespace {

Ref<GamePlayerShadowController> ShadowOf(const Ref<Node>& doll) {
  return doll ? doll->GetInChildren<GamePlayerShadowController>(Inactive::Include) : nullptr;
}

}  // namespace

NUVO_COMPONENT(GameShowSceneManager, characterClips, boyCharacterClips, initDanceStep, curCurtainParent, curMusicParent,
               designDacneAudio, cameraAnimParent, environmentParent, animPlayProcessUI, pauseButton, tipEffect,
               stageTip);

// An exact match against the table: "dance_scene_03" gives 200, and a name not listed gives
// nullopt, which leaves GameData's StageScore unchanged in ProcessNameButtonClick.
std::optional<int> GameShowSceneManager::StageScoreOf(std::string_view stageName) {
  constexpr std::pair<std::string_view, int> kScores[] = {{"dance_scene_01", 50},
                                                          {"dance_scene_02", 100},
                                                          {"dance_scene_03", 200},
                                                          {"dance_scene_04", 300},
                                                          {"dance_scene_05", 400}};
  for (const auto& [name, score] : kScores)
    if (name == stageName) return score;
  return std::nullopt;
}

int GameShowSceneManager::DanceScoreOf(const DanceData& dance) {
  int score = 0;
  std::vector<int> counted;
  for (int slot = 0; slot < DanceData::kDanceSlots; ++slot) {
    const int move = dance.designDanceDataArray[slot];
    // A negative slot is skipped and a repeated move adds nothing. Moves 2, 2, 5 with only the
    // first marked advanced give 600 + 300 = 900.
    if (move < 0 || std::ranges::count(counted, move)) continue;
    counted.push_back(move);
    // The clamp works after each addition: four advanced moves make 2400, and a fifth would make
    // 3000 but is held at 2700. With no move counted the score stays 0, below the clamp's lower
    // bound.
    score = std::clamp(score + (dance.designDanceAdvancedArray[slot] ? 600 : 300), 300, 2700);
  }
  return score;
}

std::string GameShowSceneManager::MakeupToolsText(const std::vector<std::string>& ids) {
  std::string text, lastLip;
  for (const std::string& id : ids) {
    std::string lower = id;
    // The search ignores case, but the id keeps its own spelling: "a_lip", "blush", "b_LIP" gives
    // "blush;b_LIP;". Taking the character as unsigned keeps tolower defined for negative chars.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.find("_lip") != std::string::npos)
      lastLip = id;
    else
      text += id + ";";
  }
  return lastLip.empty() ? text : text + lastLip + ";";
}

void GameShowSceneManager::OnRegister() {
  soundManager->StopSoundLayer(SoundLayer::Music);
  // Raised here and lowered by InitCharacter on both of its ways out; a new early return there
  // must lower it too.
  delayLoadLevelSignal->Dispatch(true);
  CameraUtils::PlaceMainCamera(kShowOpeningCamera, {10, 180, 0});
  randomKissId = Random::Range(1, 3);

  mainController->SceneEndSignl.Listen(this, &GameShowSceneManager::PlayEnd);
  nameButtonSignal->Listen(this, &GameShowSceneManager::ProcessNameButtonClick);
  // Listening starts before InitCharacter runs, because that routine ends by dispatching the first
  // step to this listener.
  processDanceStepSignal->Listen(this, &GameShowSceneManager::ProcessDanceStepEvent);
  gameData->curDanceShowAnimSignal.Listen(this, &GameShowSceneManager::ProcessDanceSkillItemSelectEvent);
  // The first choice of an item clears the first-time flag; its pointer goes with it rather than at the next step.
  gameData->curDanceItemSelectSignal.Listen(this, [this](DanceStep, const std::string&) {
    if (stageTip && !recordStateModel->IsFirstClickStage) stageTip->SetActive(false);
  });
  // The effect views write into this record, so each visit begins with a fresh one.
  gameData->curRecordVideoData = std::make_shared<RecordVideoData>();
  backButtonService->AddListener(this);

  Run(InitCharacter());
  SetShowDanceMoves(*gameData);

  LogEntrySource("Scene_Entry");
  if (recordStateModel->IsInTutorial())
    pluginManager->LogEvent("First_Time_Flow_Go_To_Dance");
  else
    SceneVisitEvents::LogProgress(*pluginManager, "Scene_Entry", *recordStateModel);
  pluginManager->StartCurSceneDurationFlurry(kScene);
  pluginManager->SceneEntryFlurry(kScene);
}

void GameShowSceneManager::LogEntrySource(const std::string& event) {
  SceneVisitEvents::LogEntrySourceMarkingNext(*pluginManager, event, "school dance_unlocked", *recordStateModel);
}

void GameShowSceneManager::ReportAppClosed() {
  if (!pluginManager || !recordStateModel) return;
  LogEntrySource("App_Closed");
  if (!recordStateModel->IsInTutorial()) SceneVisitEvents::LogProgress(*pluginManager, "App_Closed", *recordStateModel);
}

Routine GameShowSceneManager::InitCharacter() {
  girl_ = dressController->CreateMainCharacter(true);
  // Without a girl no step is dispatched, but the load signal is still lowered to match the raise
  // in OnRegister.
  if (!girl_) {
    Log::Error("The show has no girl to dance");
    co_return delayLoadLevelSignal->Dispatch(false);
  }
  // Both positions are read before they are overwritten, since PlayEnd puts her back on them.
  girlFoundAt_ = girl_->mCharacterTrans->LocalPosition();
  girlRootFoundAt_ = girl_->mCharacterRootTrans->LocalPosition();
  girl_->mCharacterRootTrans->SetLocalPosition(kShowGirlPlace);
  girl_->mCharacterRootTrans->SetLocalRotation(kNoRotation);
  girl_->mCharacterTrans->SetLocalPosition(kBelowTheStage);
  girl_->MakeCharacterFaceToCamera();
  couple_.girlClips = girl_->mCharacterTrans->GetOrAdd<ClipPlayer>();
  for (const auto& clip : characterClips) couple_.girlClips->AddClip(clip, clip->name);
  couple_.girlAnimation = girl_->mCharacterTrans->Add<NVCharacterAnimation>();
  couple_.girlAnimation->SetAnimationData(std::make_shared<ShowAnimationData>());
  couple_.girlAnimation->PlayAnimation(gameData->CA_Girl_IdleDance, 0.1f);
  if (soundManager->IsLayerMuted(SoundLayer::Music)) SetVenueMusicVolume(0);

  co_await girl_->WaitForClothes();
  if (const Ref<GamePlayerShadowController> shadow = ShadowOf(girl_->mCharacterRootTrans)) {
    shadowPosRecord = shadow->offsetPos;
    shadow->offsetPos = kShadowOffset;
  }
  girl_->mCharacterTrans->SetActive(true);
  co_await NextFrame();

  // The show can go on without a partner, so later code tests boy_ or his components. The move
  // preview, however, needs both clip players.
  boy_ = boyDressController->CreateMainCharacter(recordStateModel->boyType);
  if (boy_) {
    boy_->mCharacterRootTrans->SetLocalPosition(kShowBoyPlace);
    boy_->mCharacterRootTrans->SetLocalRotation(kNoRotation);
    boy_->mCharacterTrans->SetLocalPosition(kBelowTheStage);
    boy_->mCharacterTrans->SetActive(true);
    boy_->MakeCharacterFaceToCamera();
    if (const Ref<GamePlayerShadowController> shadow = ShadowOf(boy_->mCharacterRootTrans)) {
      boyShadowPosRecord = shadow->offsetPos;
      shadow->offsetPos = kShadowOffset;
    }
    couple_.boyClips = boy_->mCharacterTrans->GetOrAdd<ClipPlayer>();
    for (const auto& clip : boyCharacterClips) couple_.boyClips->AddClip(clip, clip->name);
    couple_.boyAnimation = boy_->mCharacterTrans->Add<NVCharacterAnimation>();
    couple_.boyAnimation->SetAnimationData(std::make_shared<BoyShowAnimationData>());
    couple_.boyAnimation->PlayAnimation(gameData->CA_Boy_IdleDance, 0.1f);
  }
  gameData->DressUpScore = girl_->GetDressScore();
  gameData->MakeUpScore = gameData->GetMakeupScore();
  gameData->HairSalonScore = gameData->GetSceneValue(GameSceneId::HairSalon) == 100 ? 480 : 0;
  processDanceStepSignal->Dispatch(initDanceStep);
  delayLoadLevelSignal->Dispatch(false);
}

// Dispatching the current step again does nothing, so a doubled button press does not set it up
// twice. A real change first withdraws the right to pause, and ProcessGamePause ignores requests
// until canPauseGame is true again.
void GameShowSceneManager::ProcessDanceStepEvent(DanceStep step) {
  if (step == gameData->curDanceStep) return;
  gameData->curDanceStep = step;
  canPauseGame = false;
  using enum DanceStep;
  switch (step) {
    case Start:
      gameData->CurMsg = PhoneMsgType::None;
      CameraUtils::PlaceMainCamera(kShowOpeningCamera, {10, 180, 0});
      for (const Ref<Node>& doll :
           {girl_ ? girl_->mCharacterTrans : Ref<Node>(), boy_ ? boy_->mCharacterTrans : Ref<Node>()})
        if (doll) doll->SetLocalPosition(kBelowTheStage);
      if (!std::exchange(isWaitingForScene_, true)) Run(WaitForSceneThenDesign());
      break;
    case DesignStage:
      if (recordStateModel->IsInTutorial()) pluginManager->LogEvent("First_Time_Flow_Dance_Venu_Selection_PopUp_Open");
      pluginManager->LogEvent("Dance_Venu_Selection_PopUp_Open");
      if (stageTip) stageTip->SetActive(recordStateModel->IsFirstClickStage);
      PlaceStageCamera();
      SetVenueMusicVolume(1);
      PlayDesignerMusic(false);
      break;
    case DesignDance:
      // The slots are told to empty before the check signal goes out, so that the check follows
      // the cleared design and not the last one.
      for (int slot = 0; slot < DanceData::kDanceSlots; ++slot)
        gameData->setDanceItemListItemDataSignal.Dispatch(slot, nullptr);
      gameData->checkDesignDanceOverSignal.Dispatch();
      for (int bar = 0; bar < DanceData::kDanceSlots; ++bar)
        if (const Ref<Image> fill = ProgressBar(bar)) fill->fillAmount = 0;
      SetVenueMusicVolume(0.5f);
      PlayDesignerMusic(true);
      PlaceStageCamera();
      if (const Ref<Animator> curtain = CurtainAnimator()) curtain->Play("Idle");
      for (const Ref<Node>& doll :
           {girl_ ? girl_->mCharacterTrans : Ref<Node>(), boy_ ? boy_->mCharacterTrans : Ref<Node>()})
        if (doll) doll->SetLocalPosition(Vec3(0));
      break;
    case PlayDance:
      StartPerformance();
      break;
    case Finished:
      // The completed show is counted while curCompleteTimes is still negative, and the assignment
      // ends that, so a later Finished adds nothing. The very first completion also moves
      // flowStatus to RankUp.
      if (curCompleteTimes < 0) {
        recordStateModel->ShowCompleteTimes += 1;
        curCompleteTimes = recordStateModel->ShowCompleteTimes;
        if (curCompleteTimes == 1) recordStateModel->flowStatus = FlowStatus::RankUp;
      }
      gameData->isFinishShow = true;
      if (!recordStateModel->IsInTutorial()) {
        recordStateModel->currentStar = 0;
        gameData->lastStarCount = 0;
      }
      SaveRecordData();
      if (recordStateModel->IsInTutorial()) pluginManager->LogEvent("First_Time_Flow_Dance_Dance_Completed");
      pluginManager->LogEvent("Dance_Completed");
      OpenModal("UIPrefabs/Show/ShowViewVideoUIPrefab");
      break;
    case ShowFinalScore:
      gameData->CurMsg = Random::Value() < 0.16f ? PhoneMsgType::WinMain : PhoneMsgType::LoseMain;
      // With venue 200, moves 900 and effects 150 the total is 1250; the dress, makeup and hair
      // scores are kept apart from it.
      gameData->TotalDanceScore = gameData->StageScore + gameData->DanceScore + gameData->EffectsScore;
      requestGiftSignal->Dispatch(kScene);
      break;
    case ShowReplayPopup:
      OpenModal("UIPrefabs/Show/ShowFinalScoreUIPrefab");
      break;
    case ViewVideo:
      OpenModal("UIPrefabs/Show/ShowViewVideoUIPrefab");
      break;
    case None:
    case Replay:
      break;
  }
}

// Holds the venue designer back until the scene change is over. The flag is cleared before the
// dispatch, so a later Start can wait again.
Routine GameShowSceneManager::WaitForSceneThenDesign() {
  co_await mainController->UntilSceneChanged();
  isWaitingForScene_ = false;
  processDanceStepSignal->Dispatch(DanceStep::DesignStage);
}

void GameShowSceneManager::ProcessNameButtonClick(const std::string& name) {
  const auto step = [this](DanceStep next) { processDanceStepSignal->Dispatch(next); };
  if (name == "SwitchToDesignStage") {
    if (recordStateModel->showTimes != 1) step(DanceStep::DesignStage);
  } else if (name == "SwitchToDesignDance") {
    if (const std::optional<int> score = StageScoreOf(gameData->stageName)) gameData->StageScore = *score;
    step(DanceStep::DesignDance);
  } else if (name == "SwitchToPlayDance") {
    step(DanceStep::PlayDance);
  } else if (name == "ShowFinalScoreReplay") {
    step(DanceStep::DesignDance);
  } else if (name == "ViewVideoClose") {
    step(DanceStep::ShowFinalScore);
  } else if (name == "DancePause") {
    ProcessGamePause(true);
  } else if (name == "ShowPauseClose") {
    ProcessGamePause(false);
  } else if (name == "ShowPauseHome") {
    // Unpausing comes first, so the time scale is 1 again and the listeners of pauseGameSignal are
    // told, even when showTimes is 2 and no level loads.
    ProcessGamePause(false);
    if (recordStateModel->showTimes != 2) loadLevelSignal->Dispatch(GameSceneId::Map);
  } else if (name == "ShowBackToMap" || name == "ShowFinalScoreClose") {
    loadLevelSignal->Dispatch(GameSceneId::Map);
  } else if (name == "ShowFinalScoreNext") {
    // The first completion and the tutorial lead to the map; with ShowCompleteTimes at 2 outside
    // the tutorial the next level is CoverShoot.
    const bool toCover = recordStateModel->ShowCompleteTimes != 1 && !recordStateModel->IsInTutorial();
    loadLevelSignal->Dispatch(toCover ? GameSceneId::CoverShoot : GameSceneId::Map);
  } else if (name == "DanceStartPlayVideo") {
    // Today's performance, which may not be saved yet, or may have been deleted
    // since.
    const std::string& showName = gameData->curRecordVideoData ? gameData->curRecordVideoData->showName : "";
    // Put away first: a replay with nothing to stage gives the stage back ("VideoBack") before it returns.
    if (environmentParent) environmentParent->SetActive(false);
    gameData->playRecordVideoSignal.Dispatch(showName.empty() ? "1_0" : showName, true);
  } else if (name == "VideoBack") {
    if (environmentParent) environmentParent->SetActive(true);
  }
}

// The time scale itself is the paused state: a second pause at scale 0 opens no second popup, and
// an unpause at scale 1 does nothing to sound or listeners. Neither works until canPauseGame is
// set.
void GameShowSceneManager::ProcessGamePause(bool pause) {
  if (!canPauseGame) return;
  const bool musicFollows = !soundManager->IsLayerMuted(SoundLayer::Music) && isProcessDance;
  if (pause && Time::Scale() != 0) {
    OpenModal("UIPrefabs/Show/ShowPauseUIPrefab");
    Time::SetScale(0);
    soundManager->PauseSoundLayer(SoundLayer::Main);
    if (const Ref<AudioSource> music = VenueMusic(); music && musicFollows) music->Pause();
    gameData->pauseGameSignal.Dispatch(true);
  } else if (!pause && Time::Scale() == 0) {
    Time::SetScale(1);
    soundManager->UnPauseSoundLayer(SoundLayer::Main);
    if (const Ref<AudioSource> music = VenueMusic(); music && musicFollows) music->UnPause();
    gameData->pauseGameSignal.Dispatch(false);
  }
  if (pauseButton) pauseButton->SetActive(Time::Scale() == 0);
}

void GameShowSceneManager::OnApplicationPause(bool paused) {
  // The pause is asked for when the player returns, not when the game goes to the background, so
  // the player comes back to the popup instead of a running dance.
  if (!paused && gameData->curDanceStep == DanceStep::PlayDance) ProcessGamePause(true);
}

// Returns true where the press is used up. During PlayDance that holds even when ProcessGamePause
// refuses, so the press has no other effect; in the move designer it steps back to the venue,
// except while ShowTeachStep is 0.
bool GameShowSceneManager::HandleBackButtonPress() {
  switch (gameData->curDanceStep) {
    case DanceStep::PlayDance:
      ProcessGamePause(true);
      return true;
    case DanceStep::DesignDance:
      if (recordStateModel->ShowTeachStep == 0) return false;
      processDanceStepSignal->Dispatch(DanceStep::DesignStage);
      return true;
    case DanceStep::DesignStage:
      loadLevelSignal->Dispatch(GameSceneId::Map);
      return true;
    default:
      return false;
  }
}

// Runs from the scene's end signal and again from OnUnRegister; ended_ lets only the first
// through. The routines stop first, because InitCharacter or a preview could otherwise resume and
// use dolls already handed back.
void GameShowSceneManager::PlayEnd(GameSceneId) {
  if (std::exchange(ended_, true)) return;
  StopAllRoutines();
  if (Time::Scale() == 0) Time::SetScale(1);
  pluginManager->EndCurSceneDurationFlurry(kScene);
  if (const Ref<GamePlayerShadowController> shadow = girl_ ? ShadowOf(girl_->mCharacterRootTrans) : nullptr)
    shadow->offsetPos = shadowPosRecord;
  // The components and clips added by InitCharacter are taken off again, so that the girl does not
  // carry them out of the show and a next visit adds them once.
  if (couple_.girlAnimation) couple_.girlAnimation->DestroyComponent();
  if (couple_.boyAnimation) couple_.boyAnimation->DestroyComponent();
  if (couple_.girlClips)
    for (const auto& clip : characterClips) couple_.girlClips->RemoveClip(clip->name);
  if (couple_.boyClips)
    for (const auto& clip : boyCharacterClips) couple_.boyClips->RemoveClip(clip->name);
  if (girl_) {
    girl_->StopFacingCamera();
    girl_->mCharacterTrans->SetLocalPosition(girlFoundAt_);
    girl_->mCharacterRootTrans->SetLocalPosition(girlRootFoundAt_);
  }
  backButtonService->RemoveListener(this);
  gameData->ResetDanceData();
  if (boy_) boyDressController->RemoveCharacterController(boy_->selfCharacterName);
  girl_ = {};
  boy_ = {};
}

void GameShowSceneManager::OnUnRegister() {
  // When the game shuts down, the app-wide owners may be gone first.
  if (!gameData || !pluginManager || !dressController || !boyDressController || !backButtonService) return;
  PlayEnd(GameSceneId::None);
}

// ---- The move preview

void GameShowSceneManager::ProcessDanceSkillItemSelectEvent(int move) {
  // The move is checked against danceAnimationList, and PlayMovePreview uses the same index on
  // boyDanceAnimationList, so the two lists must run in parallel.
  if (!couple_.girlClips || !couple_.boyClips || move < 0 || move >= int(gameData->danceAnimationList.size())) return;
  curAnimIndex = move;
  switch (playStatus) {
    case PlayPreviewStatus::None:
      StopRoutine("StartTurn02");
      Run(StartTurn01(), "StartTurn01");
      break;
    case PlayPreviewStatus::PlayTurn01:
      // The opening turn goes on, and the index is read when it ends: choosing move 2 and then 4
      // during the turn previews 4.
      break;
    case PlayPreviewStatus::PlayDanceStep:
      // The dance may be running under either name, depending on whether it followed the turn or
      // replaced another move, so both are stopped. The new move then starts at once, without
      // another Turn01.
      StopRoutine("StartTurn01");
      StopRoutine("StartDanceStep");
      Run(StartDanceStep(), "StartDanceStep");
      break;
    case PlayPreviewStatus::PlayTurn02:
      // The closing turn is allowed to finish, then StartTurn02 begins the whole preview with the
      // latest index. Stopping all three names keeps repeated choices from piling up several of
      // these waits.
      StopMovePreview();
      Run(StartTurn02(), "StartTurn02");
      break;
  }
}

void GameShowSceneManager::StopMovePreview() {
  for (const char* name : {"StartTurn01", "StartDanceStep", "StartTurn02"}) StopRoutine(name);
}

Routine GameShowSceneManager::StartTurn01() {
  playStatus = PlayPreviewStatus::PlayTurn01;
  couple_.PlayBoth(gameData->CA_Girl_Turn01, gameData->CA_Boy_Turn01);
  co_await couple_.UntilGirlEnds(gameData->CA_Girl_Turn01);
  co_await PlayMovePreview();
}

// Wraps PlayMovePreview so that a move started without the turn runs under its own routine name
// and can be stopped by it.
Routine GameShowSceneManager::StartDanceStep() { co_await PlayMovePreview(); }

Routine GameShowSceneManager::PlayMovePreview() {
  playStatus = PlayPreviewStatus::PlayDanceStep;
  const NVAnimationData move = gameData->danceAnimationList[curAnimIndex];
  couple_.PlayBoth(move, gameData->boyDanceAnimationList[curAnimIndex]);
  co_await couple_.UntilGirlEnds(move);
  co_await PlayTurn02Preview();
}

Routine GameShowSceneManager::PlayTurn02Preview() {
  playStatus = PlayPreviewStatus::PlayTurn02;
  couple_.PlayBoth(gameData->CA_Girl_Turn02, gameData->CA_Boy_Turn02);
  co_await couple_.UntilGirlEnds(gameData->CA_Girl_Turn02);
  playStatus = PlayPreviewStatus::None;
}

// Waits out a closing turn that is already playing and does not start one. It reads no index
// itself: StartTurn01 leads to PlayMovePreview, which takes the latest.
Routine GameShowSceneManager::StartTurn02() {
  co_await couple_.UntilGirlEnds(gameData->CA_Girl_Turn02);
  playStatus = PlayPreviewStatus::None;
  couple_.PlayBoth(gameData->CA_Girl_IdleDance, gameData->CA_Boy_IdleDance);
  Run(StartTurn01(), "StartTurn01");
}

// ---- Small steps

Ref<Animator> GameShowSceneManager::CurtainAnimator() const {
  return curCurtainParent ? curCurtainParent->GetInChildren<Animator>(Inactive::Include) : nullptr;
}

Ref<AudioSource> GameShowSceneManager::VenueMusic() const {
  return curMusicParent ? curMusicParent->GetInChildren<AudioSource>(Inactive::Include) : nullptr;
}

// Volume 0 also stops the source, and raising the volume later does not start it, so a source
// silenced in InitCharacter stays silent through the steps that set 1 or 0.5.
void GameShowSceneManager::SetVenueMusicVolume(float volume) {
  const Ref<AudioSource> music = VenueMusic();
  if (!music) return;
  music->volume = volume;
  if (volume == 0) music->Stop();
}

// The designer's tune runs in DesignDance over the venue's music at half volume. One that is
// already playing is left alone rather than begun again.
void GameShowSceneManager::PlayDesignerMusic(bool play) {
  if (!designDacneAudio || soundManager->IsLayerMuted(SoundLayer::Music)) return;
  if (!play) return designDacneAudio->Stop();
  if (!designDacneAudio->IsPlaying()) designDacneAudio->Play();
}

void GameShowSceneManager::PlaceStageCamera() { CameraUtils::PlaceMainCamera({0, 1.7f, 6.1f}, {6.5f, -180, 0}); }

void GameShowSceneManager::OpenModal(const char* path) {
  modalityManager->Add(MakeModal(path, IModalMaskType::NonMasked), true, false);
}

}  // namespace nuvo
