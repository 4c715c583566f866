/*
 * Adds the girl's reactions, analytics, tutorial progress and avatar portrait to the base
 * boutique. Registering lets the base set up the scene first, then resets the dress controller's
 * record of changes for this visit. A load-level signal starts the portrait while she is still
 * dressed and in place. OnUnRegister reads her score and updates the tutorial before the base
 * releases her.
 */
#include "characters/dressup/GameDressupSceneManager.h"

#include <algorithm>

#include "characters/animation/IdleChoosers.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "characters/dressup/Avatar.h"
#include "engine/core/Random.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/SceneSignals.h"
#include "game/platform/GamePluginManager.h"
#include "game/platform/SceneVisitEvents.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/widgets/LoadLevelButtons.h"

namespace nuvo {
namespace {

constexpr const char* kFirstCategory = "Dressup_Dress";
constexpr const char* kEventLabel = "Boutique";
constexpr Vec3 kPortraitPlace{-0.015f, 1.51f, 0.56f}, kPortraitAngles{3, -180, 0};

}  // namespace

void GameDressupSceneManager::OnRegister() {
  DressupSceneManager::OnRegister();
  loadLevelSignal->ListenOnce(this, [this] { Run(TakeCharacterAvatarImage()); });
  LogEntry();
  if (nextButton)
    nextButton->Get<GameLoadLevelButtonView>()->targetSceneId =
        recordStateModel->IsInTutorial() ? GameSceneId::Map : GameSceneId::Nail;
  dressController->changedCategory.clear();
  dressController->changedDress.clear();
  // ChooseReaction compares against lastCategory_, so it starts at the same category as the
  // controller.
  dressController->currentCategory = lastCategory_ = kFirstCategory;
}

Ref<CharacterController> GameDressupSceneManager::CreateCharacter() {
  // The dress controller keeps the new doll as its current character too, so both refer to the
  // same one.
  return dressController->mCurCharacterController = dressController->CreateMainCharacter(true);
}

std::shared_ptr<ISceneAnimationData> GameDressupSceneManager::MakeChooser() const {
  return std::make_shared<DressAnimationData>();
}

const NVAnimationData* GameDressupSceneManager::ChooseReaction(const std::string& category) {
  const NVAnimationData &pleased = gameData->CA_Dressup_Girl_Satisfied, &unsure = gameData->CA_Dressup_Girl_Unsatisfied;
  const Ref<ClipPlayer> clips = characterController->Get<ClipPlayer>();
  const bool isReacting = clips->IsPlaying(pleased.AnimName) || clips->IsPlaying(unsure.AnimName);
  // The exchange runs on every call, so lastCategory_ is up to date even when nobody is reacting.
  // A second item of the same category does not restart a satisfied or unsatisfied clip that is
  // still playing, while another category does draw again. Standby does not count as reacting.
  if (std::exchange(lastCategory_, category) == category && isReacting) return nullptr;
  // Whether she is still reacting depends on when her clip ended: the draw is the looks', not the game's.
  const int draw = Random::Range(0, 10, Random::Stream::Looks);
  // Draws of 0 to 4 give standby, 5 and 6 unsure, and 7 upwards pleased.
  return draw < 5 ? &gameData->CA_Basic_Standby : draw < 7 ? &unsure : &pleased;
}

void GameDressupSceneManager::OnFirstEntry() {
  recordStateModel->flowStatus = FlowStatus::SecondStep;
  // Counts the scenes whose first-entry flag is already cleared. The base has cleared this one's,
  // so a player who has been only to the clinic before gives 2.
  const auto entered =
      std::ranges::count_if(std::array{GameSceneId::Dress, GameSceneId::Clinic, GameSceneId::Nail},
                            [this](GameSceneId scene) { return !recordStateModel->firstEnterScene(scene); });
  pluginManager->LogEvent("Distinct_DressUp_Enter", "Count", std::to_string(entered));
}

// Puts her in a neutral state, facing straight ahead in standby, and lets a frame end before the
// portrait, so that it does not catch her turned or in the middle of a reaction.
Routine GameDressupSceneManager::TakeCharacterAvatarImage() {
  // Left before she was dressed, there is nobody to portray.
  if (!avatarCamera || !characterController || characterController->GetDressupStatusDic().empty()) co_return;
  characterController->StopFacingCamera();
  characterController->GetNode().SetLocalRotation(kNoRotation);
  Play(gameData->CA_Basic_Standby);
  co_await EndOfFrame();
  dressController->SaveMainCharacterClothRecord();
  co_await TakePortrait(avatarCamera, &characterController->GetNode(), kPortraitPlace, kPortraitAngles);
}

void GameDressupSceneManager::OnUnRegister() {
  // Read while she still wears the outfit and before the base class releases her.
  if (characterController) gameData->DressUpScore = characterController->GetDressScore();
  // The first tutorial visit raises the star count from 0 to 1, so a later visit fails this test
  // and Dress is not added to the list again.
  if (recordStateModel->IsInTutorial() && recordStateModel->currentStar <= 0) {
    gameData->sceneIdList.push_back(GameSceneId::Dress);
    recordStateModel->currentStar += 1;
  }
  if (avatarCamera) avatarCamera->GetNode().Destroy();
  DressupSceneManager::OnUnRegister();
  if (pluginManager) pluginManager->EndCurSceneDurationFlurry(GameSceneId::Dress);
}

// ---- Analytics

void GameDressupSceneManager::LogEntry() {
  // Begins the duration that OnUnRegister ends with the same scene id.
  pluginManager->StartCurSceneDurationFlurry(GameSceneId::Dress);
  pluginManager->SceneEntryFlurry(GameSceneId::Dress);
  if (recordStateModel->IsInTutorial())
    pluginManager->LogEvent("First_Time_Flow_Go_To_Boutique");
  else
    SceneVisitEvents::LogProgress(*pluginManager, "Scene_Entry", *recordStateModel);
  SceneVisitEvents::LogEntrySource(*pluginManager, "Scene_Entry", kEventLabel);
}

void GameDressupSceneManager::ReportAppClosed() {
  SceneVisitEvents::LogEntrySource(*pluginManager, "App_Closed", kEventLabel);
  // Progress is left out during the tutorial, as it is in LogEntry; the entry source is reported
  // either way.
  if (!recordStateModel->IsInTutorial()) SceneVisitEvents::LogProgress(*pluginManager, "App_Closed", *recordStateModel);
}

NUVO_COMPONENT(GameDressupSceneManager, avatarCamera);

}  // namespace nuvo
