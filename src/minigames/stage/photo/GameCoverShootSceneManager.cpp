/*
 * Dresses the scene for the cover shoot when the view registers and undoes that when it
 * unregisters. Between the two, signals drive it: a finished level load opens the cover picker,
 * and a chosen cover opens the tutorial. The girl is shared with the rest of the game, so the
 * scale, clips, animation component and camera facing given to her on entry are taken back on
 * exit. Visit events pass through one method, which picks their label from the way the player
 * came.
 */
#include "minigames/stage/photo/GameCoverShootSceneManager.h"

#include "characters/animation/IdleChoosers.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/flow/SceneSignals.h"
#include "game/platform/GamePluginManager.h"
#include "game/platform/SceneVisitEvents.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "minigames/stage/photo/CoverShootCamera.h"
#include "minigames/stage/photo/PhotoSignals.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

namespace {

constexpr GameSceneId kScene = GameSceneId::CoverShoot;
/// What follows the scene's name in the values of the entry events.
constexpr const char* kEntryLabel = "Entry";

}  // namespace

// A player who came by Done in the tutorial gives "1_Cover shoot_Entry", or "1_Cover shoot _Entry"
// when quitting. After the tutorial Done gives "2_Cover shoot_Entry", quitting or not, and other
// entries give "Cover shoot_Entry".
std::string CoverShootEntryLabel(EntryFromType entry, bool inTutorial, bool quitting) {
  if (entry != EntryFromType::Done) return fmt::format("Cover shoot_{}", kEntryLabel);
  if (!inTutorial) return fmt::format("2_Cover shoot_{}", kEntryLabel);
  return fmt::format("1_Cover shoot{}_{}", quitting ? " " : "", kEntryLabel);
}

void GameCoverShootSceneManager::OnRegister() {
  soundManager->StopSoundLayer(SoundLayer::Music);
  soundManager->PlaySound(CustomSoundMapping::Map().RoomBgMusic, SoundLayer::Music, true);
  LogVisit("Scene_Entry", false);
  pluginManager->StartCurSceneDurationFlurry(kScene);
  pluginManager->SceneEntryFlurry(kScene);
  gameLoadLevelFinishedSignal->Listen(this, &GameCoverShootSceneManager::loadLevelFinished);
  coverShootSelectCoverSignal->Listen(this, &GameCoverShootSceneManager::SelectCoverFinished);

  // The camera stands where the first shot is taken before its drift begins, so that the drift starts from there.
  Camera* camera = Camera::Main();
  if (camera)
    if (const Ref<CoverShootCameraAni> drift = camera->Get<CoverShootCameraAni>()) drift->StandAt(0);
  cameraResetSignal->Dispatch(0);

  girl_ = dressController->CreateMainCharacter(true);
  // With no girl the scene still opens; the refs set below then stay empty, and OnUnRegister
  // checks them before use.
  if (girl_) {
    mCharacterTrans = girl_->mCharacterTrans;
    mSceneRootTrans = girl_->mCharacterRootTrans;
    mSceneRootTrans->SetLocalPosition(Vec3(0));
    mSceneRootTrans->SetLocalRotation(kNoRotation);
    mCharacterTrans->SetLocalPosition(Vec3(0));
    mCharacterTrans->SetLocalRotation(kNoRotation);
    mCharacterTrans->SetLocalScale(Vec3(0.04f));
    girl_->MakeCharacterFaceToCamera(camera ? Ref<Node>(camera->GetNode()) : Ref<Node>());
    const Ref<ClipPlayer> clips = mCharacterTrans->GetOrAdd<ClipPlayer>();
    // Each clip is added under its own name, the key by which OnUnRegister removes it.
    for (const auto& clip : characterClips) clips->AddClip(clip, clip->name);
    animationController = mCharacterTrans->Add<NVCharacterAnimation>();
    animationController->SetAnimationData(std::make_shared<PhotoAnimationData>());
    animationController->PlayAnimation(gameData->CA_Basic_Standby, 0.1f);
  }
  gameData->resetCoverPhotoAttribute();
}

void GameCoverShootSceneManager::loadLevelFinished() {
  modalityManager->Add(MakeModal(kCoverPicker, IModalMaskType::NonMasked), true, false);
}

void GameCoverShootSceneManager::SelectCoverFinished() {
  modalityManager->Add(MakeModal(kTutorial, IModalMaskType::NonMasked), true, false);
}

// The cover attributes are reset here as well as on entry, so choices made in this shoot do not
// stay in the game data. The clips come off the girl by name, which needs characterClips still
// filled, so the list is cleared only afterwards.
void GameCoverShootSceneManager::OnUnRegister() {
  if (!gameData) return;  // The game is shutting down.
  gameData->resetCoverPhotoAttribute();
  if (mCharacterTrans) {
    mCharacterTrans->SetLocalScale(Vec3(1));
    if (animationController) animationController->DestroyComponent();
    if (const Ref<ClipPlayer> clips = mCharacterTrans->Get<ClipPlayer>())
      for (const auto& clip : characterClips) clips->RemoveClip(clip->name);
    if (girl_) girl_->StopFacingCamera();
  }
  // The list lets go of its clips before unused resources are unloaded; while it holds them they
  // are still in use.
  characterClips.clear();
  if (pluginManager) pluginManager->EndCurSceneDurationFlurry(kScene);
  Resources::UnloadUnused();
}

void GameCoverShootSceneManager::ReportAppClosed() { LogVisit("App_Closed", false); }

// Sends the same event as ReportAppClosed; the flag changes the label only for a Done entry in the
// tutorial.
void GameCoverShootSceneManager::OnApplicationQuit() { LogVisit("App_Closed", true); }

void GameCoverShootSceneManager::LogVisit(const std::string& event, bool quitting) {
  const std::string label = CoverShootEntryLabel(gameData->entryType, recordStateModel->IsInTutorial(), quitting);
  SceneVisitEvents::LogEntrySource(*pluginManager, event, label);
  SceneVisitEvents::LogProgress(*pluginManager, event, *recordStateModel);
}

NUVO_COMPONENT(GameCoverShootSceneManager, characterClips, loadLevelFinished, SelectCoverFinished);

}  // namespace nuvo
