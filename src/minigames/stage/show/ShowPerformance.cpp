// GameShowSceneManager's performance: the dance itself, its camera, its clock
// with the picture, and its record.
#include <algorithm>

#include "characters/dressing/GameBoyPlayerDressController.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "minigames/stage/show/DesignStageModelView.h"
#include "minigames/stage/show/GameShowSceneManager.h"
#include "minigames/stage/show/RecordVideoData.h"
#include "minigames/stage/show/ShowSignals.h"
#include "minigames/stage/show/ShowStage.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

// The length of one tick of curTimeIndex: tick 125 lies 12.5 seconds into the counted time.
constexpr double kTickSeconds = 0.1;

}  // namespace

// Resets the state of the last performance, then starts two routines side by side: StartRecordTime
// counts the ticks and takes the picture, StartPlayDanceAnims stages the dance. The resets and
// FillRecord come first because both routines work on what they set.
void GameShowSceneManager::StartPerformance() {
  PlaceStageCamera();
  SetVenueMusicVolume(0);
  PlayDesignerMusic(false);
  gameData->isEnteredShow = true;
  // A negative curShowTimes marks a show not yet counted. Once it holds a number, performing again
  // does not raise showTimes a second time.
  if (curShowTimes < 0) {
    recordStateModel->showTimes += 1;
    recordStateModel->IsFirstStarEnough = false;
    curShowTimes = recordStateModel->showTimes;
  }
  gameData->sceneIdList.clear();
  // Clearing recordDataSaved lets SaveRecordData work once more, and clearing captured_ keeps the
  // last show's picture from counting as this one's.
  recordDataSaved = captured_ = waitingForFirstEffect_ = false;
  if (!recordStateModel->IsInTutorial()) {
    recordStateModel->currentStar = 0;
    gameData->lastStarCount = 0;
  }
  FillRecord();

  // Empty slots are negative and do not count. The picture's tick is drawn from 27 up to 50 per
  // move plus 26: four moves give 226, or 22.6 seconds.
  int moves = 0;
  for (int move : gameData->designDanceDataArray) moves += move >= 0;
  // A dance without moves still has its picture drawn from a range.
  Run(StartRecordTime(Random::Range(27, std::max(28, moves * 50 + 26))), "StartRecordTime");
  canPauseGame = true;
  gameData->DanceScore = DanceScoreOf(*gameData);
  Log::Warning("XXX {} stage score {}", gameData->DanceScore, gameData->StageScore);
  gameData->EffectsScore = 0;
  gameData->listRecordDanceEffect.clear();
  Run(StartPlayDanceAnims(), "StartPlayDanceAnims");
}

// Notes what is needed to stage the show again: clothes, stage models, moves, makeup, boy and
// kiss. A missing girl or stage leaves its list empty.
void GameShowSceneManager::FillRecord() {
  // Both pointers share one new record, so the lines below fill the one that gameData holds.
  auto record = gameData->curRecordVideoData = std::make_shared<RecordVideoData>();
  if (girl_)
    for (const auto& [category, item] : girl_->GetDressupStatusDic()) record->allCloths += item->targetAssetId + ";";
  if (environmentParent)
    for (const Ref<DesignStageModelView>& slot : environmentParent->GetAllInChildren<DesignStageModelView>())
      if (slot->GetNode().ChildCount() > 0) record->sceneModels += slot->GetNode().Child(0)->name + ";";
  // Skipped slots leave no gap: 3, -1, 5 becomes "3;5;".
  for (int move : gameData->designDanceDataArray)
    if (move >= 0) record->animOrderIndex += fmt::format("{};", move);
  record->allMakeupTools = MakeupToolsText(gameData->MakeupToolsRecordNameList);
  // Known already, so that the performance can be watched again before it is
  // saved.
  record->boyType = EnumName(*recordStateModel->boyType);
  record->kissRandomID = randomKissId;
}

// Runs the show from curtain to curtain: opening, idle pose, the wait for a first effect, the
// opening dance, the chosen moves, the kiss, the closing dance and the clearing up. Every phase
// awaits the one before, so a changed wait shifts all that follows.
Routine GameShowSceneManager::StartPlayDanceAnims() {
  isCameraAnimPlaying = true;
  if (const Ref<Animator> curtain = CurtainAnimator()) {
    curtain->Play("Open");
    soundManager->PlaySound(CustomSoundMapping::Map().ShowCurtainOpen, SoundLayer::Main, false);
    co_await UntilCurtainIs(curtain, "Open");
    // With a curtain, effects open up here, 2.67 seconds before the music starts. Without one, the
    // same line below does it.
    gameData->canPlayDanceEffect = true;
    co_await Seconds(2.67f);
  }

  gameData->canPlayDanceEffect = true;
  for (const Ref<Node>& doll :
       {girl_ ? girl_->mCharacterTrans : Ref<Node>(), boy_ ? boy_->mCharacterTrans : Ref<Node>()})
    if (doll) doll->SetLocalPosition(Vec3(0));
  // StartPerformance turned the venue music down to 0. It is brought back to full and restarted,
  // so that the show begins with the start of the music.
  if (const Ref<AudioSource> music = VenueMusic(); music && !soundManager->IsLayerMuted(SoundLayer::Music)) {
    music->volume = 1;
    music->Stop();
    music->Play();
  }
  StopMovePreview();
  playStatus = PlayPreviewStatus::None;
  soundManager->PlaySound(CustomSoundMapping::Map().ShowBeforeCurtainOpen, SoundLayer::Main, false);
  if (couple_.girlClips) couple_.girlClips->Stop();
  if (couple_.boyClips) couple_.boyClips->Stop();
  couple_.PlayBoth(gameData->CA_Girl_IdleDance, gameData->CA_Boy_IdleDance);
  co_await Seconds(1.5f);

  if (recordStateModel->ShowTeachStep == 1) gameData->showEffectUISingal.Dispatch();
  // The clock stands still while the first show waits for its first effect, so that the record counts only the
  // show's own time, which is what a replay stages again without waiting.
  waitingForFirstEffect_ = recordStateModel->IsFirstPlayDance;
  while (recordStateModel->IsFirstPlayDance) co_await NextFrame();
  waitingForFirstEffect_ = false;

  // Not awaited, so the camera moves while the dance goes on.
  Run(StartPlayCameraAnim(), "StartPlayCameraAnim");
  couple_.PlayBoth(gameData->CA_Girl_BeginDance, gameData->CA_Boy_BeginDance);
  // Gives the new clips a frame to start before their end is waited for. The moves and the closing
  // dance do the same.
  co_await NextFrame();
  co_await couple_.UntilBothEnd();

  isProcessDance = true;
  // Counts moves danced, not slots, so the progress bars fill without gaps: with slots 2, -1, 5
  // the move 5 uses bar 1, while the signal still carries slot 2.
  int played = 0;
  for (int slot = 0; slot < DanceData::kDanceSlots; ++slot) {
    const int move = gameData->designDanceDataArray[slot];
    // Checked against the girl's list only. The boy's is read at the same index and must be as
    // long.
    if (move < 0 || move >= int(gameData->danceAnimationList.size())) continue;
    gameData->curDanceListSelectByIndexSignal.Dispatch(slot);
    couple_.PlayBoth(gameData->danceAnimationList[move], gameData->boyDanceAnimationList[move]);
    const Ref<Image> bar = ProgressBar(played);
    co_await NextFrame();
    co_await couple_.UntilBothEnd([this, bar] {
      if (bar) bar->fillAmount = couple_.GirlProgress();
    });
    // The last update may have come just before the clip's end, so the bar is filled up here.
    if (bar) bar->fillAmount = 1;
    gameData->curDanceListSelectByIndexSignal.Dispatch(slot);
    ++played;
  }

  if (const Ref<AudioSource> music = VenueMusic(); music && !soundManager->IsLayerMuted(SoundLayer::Music)) {
    // Fades the music out over one second while the show goes on. The source may go in the
    // meantime, hence the check inside.
    ValueTo(GetNode(), 1, 0, 1, [music](float volume) {
      if (!music) return;
      music->volume = volume;
      if (volume <= 0) music->Stop();
    });
  }
  isProcessDance = false;
  // Any id other than 1 or 2 plays no kiss, and the wait for the kiss clips below then has nothing
  // to wait for.
  if (randomKissId == 1) couple_.PlayBoth(gameData->CA_Girl_Kiss01, gameData->CA_Boy_Kiss01);
  if (randomKissId == 2) couple_.PlayBoth(gameData->CA_Girl_Kiss02, gameData->CA_Boy_Kiss02);
  gameData->showEffectRoseSingal.Dispatch(0);
  co_await Seconds(1);

  soundManager->PlaySound(CustomSoundMapping::Map().ShowEndEffect, SoundLayer::Main, false);
  co_await Until(
      [this] { return !couple_.GirlPlays(gameData->CA_Girl_Kiss01) && !couple_.GirlPlays(gameData->CA_Girl_Kiss02); },
      couple_.ClipsBound());
  couple_.PlayBoth(gameData->CA_Girl_EndDance, gameData->CA_Boy_EndDance);
  co_await NextFrame();
  co_await couple_.UntilBothEnd();

  isCameraAnimPlaying = false;
  gameData->curDanceListSelectByIndexSignal.Dispatch(-100);
  co_await Seconds(1.5f);

  // The curtain closes on the show: an effect tapped from here on is neither shown nor recorded nor scored.
  gameData->canPlayDanceEffect = false;
  if (const Ref<Animator> curtain = CurtainAnimator()) {
    curtain->Play("Close");
    soundManager->PlaySound(CustomSoundMapping::Map().ShowCurtainClose, SoundLayer::Main, false);
    co_await UntilCurtainIs(curtain, "Close");
    // The rain stops once the curtain has closed, but fallen roses stay until the end of the
    // routine.
    gameData->showEffectRoseSingal.Dispatch(1);
    co_await Seconds(5);
    PutOutTheLights();
  }

  isCameraAnimPlaying = false;
  processDanceStepSignal->Dispatch(DanceStep::Finished);
  co_await Seconds(1.5f);
  // Without a curtain the rain is still on at this point. It must stop before the removal, or
  // roses would fall after it.
  gameData->showEffectRoseSingal.Dispatch(1);
  gameData->showEffectRoseSingal.Dispatch(2);
}

void GameShowSceneManager::PutOutTheLights() {
  // The effect views hear nothing while effects are off, so they are let through for the lights' "unselect" alone.
  gameData->canPlayDanceEffect = true;
  // The flag is up only for the length of this call, so a view has to act on the signal within it.
  gameData->curDanceItemSelectSignal.Dispatch(DanceStep::PlayDance, "Light_Effect_unSelect");
  gameData->canPlayDanceEffect = false;
  // A reference, so the erase changes gameData's own list. Only the first name containing
  // "Light_Effect_" is removed, and a list without one stays as it is.
  auto& chosen = gameData->listDesignStageData;
  if (const auto light = std::ranges::find_if(
          chosen, [](const std::string& name) { return name.find("Light_Effect_") != std::string::npos; });
      light != chosen.end())
    chosen.erase(light);
}

Routine GameShowSceneManager::StartPlayCameraAnim() {
  return FollowShowCameraRig(
      cameraAnimParent,
      [] {
        Camera* camera = Camera::Main();
        return camera ? &camera->GetNode() : nullptr;
      },
      [] { return true; });
}

// Counts curTimeIndex for as long as the step is PlayDance. The step must already be set when the
// routine starts, or nothing is counted and no picture is taken at the drawn tick.
Routine GameShowSceneManager::StartRecordTime(int captureTick) {
  gameData->curTimeIndex = 0;
  // Every tick that the game's time has passed counts, several in a long frame, so that an effect is kept at the
  // moment it was tapped whatever the frames.
  if (gameData->curDanceStep == DanceStep::PlayDance) {
    co_await CountPeriods(kTickSeconds, [this, captureTick](int64_t) {
      if (gameData->curDanceStep != DanceStep::PlayDance) return false;
      // Keeps the counting alive without moving the tick, so neither the tip's blinking nor the
      // picture advances during the wait.
      if (waitingForFirstEffect_) return true;
      // Toggles the tip at ticks 0, 5, 10 and so on, which is every half second.
      if (gameData->curTimeIndex % 5 == 0 && tipEffect) tipEffect->SetActive(!tipEffect->IsActiveSelf());
      gameData->curTimeIndex += 1;
      // The tick rises by one per call and so cannot jump over captureTick. Equality is enough,
      // and it holds once.
      if (gameData->curTimeIndex == captureTick) TakeCapture(captureTick);
      return true;
    });
  }
  // The blinking may have stopped with the tip showing.
  if (tipEffect) tipEffect->SetActive(false);
  if (gameData->curRecordVideoData) gameData->curRecordVideoData->DebugDatas();
}

// Without a camera captured_ stays false, so SaveRecordData tries once more.
void GameShowSceneManager::TakeCapture(int tick) {
  Camera* camera = Camera::Main();
  if (!camera) {
    // An earlier show's or scene's picture is no picture of this one.
    pluginManager->TempScreenCaptureTexture = nullptr;
    return Log::Error("The show has no camera to take its picture with");
  }
  // Half the screen in each direction: 1920 by 1080 gives 960 by 540.
  pluginManager->TempScreenCaptureTexture =
      GamePluginManager::TakeCameraScreenCapture(*camera, Screen::Width() / 2, Screen::Height() / 2);
  captured_ = true;
  Log::Warning("Screen Shot Scapture {}", tick);
}

// Completes the record that FillRecord began and adds it to the saved list. It needs that record
// to exist, so StartPerformance must have run before.
void GameShowSceneManager::SaveRecordData() {
  // Sets the flag and reads its old value in one go, so a second call for the same performance
  // adds nothing.
  if (std::exchange(recordDataSaved, true)) return;
  // A short performance can end before its drawn moment; it keeps a picture of
  // its end instead of a stale one.
  if (!captured_) TakeCapture(gameData->curTimeIndex);
  recordStateModel->ShowVideoTotalNum += 1;
  Log::Warning("Show Video Total Num {}", *recordStateModel->ShowVideoTotalNum);

  RecordVideoData& record = *gameData->curRecordVideoData;
  record.showTimesIndex = recordStateModel->ShowVideoTotalNum;
  // The fans after this show: the present number plus all six scores. 1000 fans and scores adding
  // up to 3000 give "4000". fansValue itself is not changed here.
  record.fansNum = fmt::format("{}", recordStateModel->fansValue + gameData->StageScore + gameData->DanceScore +
                                         gameData->EffectsScore + gameData->DressUpScore + gameData->MakeUpScore +
                                         gameData->HairSalonScore);
  record.boyType = EnumName(*recordStateModel->boyType);
  record.kissRandomID = randomKissId;
  // With 4 completed shows and index 2 the name is "4_2". The index rises below, so the next save
  // under the same count gets another name. The picture's path is built from this name and has to
  // follow it.
  record.showName = fmt::format("{}_{}", *recordStateModel->ShowCompleteTimes, curShowVideoIndex);
  record.preViewTexturePath = GamePluginManager::TempTextureName + record.showName;
  curShowVideoIndex += 1;

  const std::shared_ptr<Texture> picture = pluginManager->TempScreenCaptureTexture;
  if (!picture || !GamePluginManager::SaveTextureToPersistentDataPath(*picture, record.preViewTexturePath)) {
    Log::Error("The picture of the show {} could not be kept; it is saved without one", record.showName);
    // Cleared before the record becomes text, so that the saved entry does not point to a picture
    // that was not written.
    record.preViewTexturePath.clear();
  }
  // ToText takes the fields as they stand, so every change to the record has to come before this
  // line.
  recordStateModel->AddShowRecordData(record.ToText());
}

}  // namespace nuvo
