/*
 * Runs one visit to the makeup scene from entry to exit. Registering sets up the sound, camera and
 * listeners, asks for the category panel and starts a routine that brings the girl in; until that
 * routine gets far enough, girl_ and animation_ are null, which the handlers check for. Signals
 * from the panel then move the camera, pick her pose and show or hide hints, while drags turn her.
 * Leaving gives her back as arrival_ recorded her and resets the visit's state in gameData and
 * gameRecord.
 */
#include "minigames/beauty/makeup/GameMakeupSceneManager.h"

#include <algorithm>

#include "characters/animation/IdleChoosers.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "characters/panel/PanelSignals.h"
#include "engine/core/Log.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/GameMainController.h"
#include "game/flow/GestureSignals.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/platform/GamePluginManager.h"
#include "game/platform/SceneVisitEvents.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/rewards/RewardSignals.h"
#include "minigames/beauty/BeautySignals.h"
#include "minigames/beauty/makeup/MakeupScene.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "util/CameraUtils.h"

namespace nuvo {
namespace {

constexpr GameSceneId kScene = GameSceneId::MakeUp;
constexpr float kDegreesPerUnitDragged = -0.5f;

// Relies on the order of the enum: whatever lies between Makeup_Eyeline and Makeup_Cheek counts as
// painted, so a new value placed there joins in.
bool IsPainted(AssetCategoryType category) {
  return category >= AssetCategoryType::Makeup_Eyeline && category <= AssetCategoryType::Makeup_Cheek;
}

}  // namespace

void GameMakeupSceneManager::OnRegister() {
  dressController->changedDress.clear();
  soundManager->StopSoundLayer(SoundLayer::Music);
  soundManager->PlaySound(CustomSoundMapping::Map().RoomBgMusic, SoundLayer::Music, true);
  delayLoadLevelSignal->Dispatch(true);
  if (Camera* camera = CameraUtils::PlaceMainCamera({-0.09f, 1.55f, 0.69f}, {5, 180, 0})) camera->fieldOfView = 30;

  dragGestureSignal->Listen(this, &GameMakeupSceneManager::ProcessDragGesture);
  createUICategoryItemsSignal->Listen(this, &GameMakeupSceneManager::OnUICategoryItemsCreateEvent);
  categoryOverSignal->Listen(this, &GameMakeupSceneManager::CategoryOverEvent);
  // MakeupLedger reads this count to price coins, so a finished gift lowers what the next item
  // earns even within the same visit.
  giftGoldMoveFinishSignal->Listen(this, [this] { gameRecord->makeupSceneTimes += 1; });
  playChataterAnimationSignal->Listen(this, &GameMakeupSceneManager::PlayCharaterAnimation);
  // The panel may answer with signals at once, so the listeners above have to be in place first.
  createUICategorySignal->Dispatch(kScene);
  gameData->listMakeupOverCategory.clear();

  ChooseNextButton();
  Run(InitCharacter());

  pluginManager->StartCurSceneDurationFlurry(kScene);
  pluginManager->SceneEntryFlurry(kScene);
  LogVisit("Scene_Entry");
}

void GameMakeupSceneManager::ChooseNextButton() {
  // The flag is cleared only in OnUnRegister, so the choice made here holds for the whole visit.
  const bool isFirstVisit = gameRecord->firstEnterScene(kScene);
  if (buttonNextTShow) buttonNextTShow->SetActive(isFirstVisit);
  if (buttonNextSpa) buttonNextSpa->SetActive(!isFirstVisit);
}

// Both ways out dispatch false, which ends the loading state that OnRegister began with true. An
// exit without it would leave that state on.
Routine GameMakeupSceneManager::InitCharacter() {
  girl_ = dressController->CreateMainCharacter(true);
  if (!girl_) co_return delayLoadLevelSignal->Dispatch(false);
  const Ref<Node> doll = girl_->mCharacterTrans;
  // Taken before she is activated, moved or turned, because ReleaseCharacter puts exactly these
  // values back.
  arrival_ = {doll->LocalScale(), doll->LocalRotation(), doll->IsActiveSelf()};
  doll->SetActive(true);
  girl_->mCharacterRootTrans->SetLocalPosition(Vec3(0));
  girl_->mCharacterRootTrans->SetLocalRotation(kNoRotation);
  doll->SetLocalPosition(Vec3(0));
  girl_->MakeCharacterFaceToCamera();

  for (const auto& clip : characterClips) doll->GetOrAdd<ClipPlayer>()->AddClip(clip, clip->name);
  animation_ = doll->Add<NVCharacterAnimation>();
  animation_->SetAnimationData(std::make_shared<MakeupAnimationData>());
  animation_->PlayAnimation(gameData->CA_Face_Standby, 0.1f);

  co_await girl_->WaitForClothes();
  // Waits for her clothes first: glasses that were still loading would not be found by the search
  // and would stay visible.
  HideTargetSkinnedMeshRenders(true);
  delayLoadLevelSignal->Dispatch(false);
}

// Matches by a case-sensitive part of the mesh name, so "sunglasses" counts too. Inactive meshes
// are included because the call that shows them again has to find the ones hidden earlier.
void GameMakeupSceneManager::HideTargetSkinnedMeshRenders(bool hide) {
  for (const auto& mesh : girl_->GetNode().GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include))
    if (mesh->Name().find("glass") != std::string::npos) mesh->GetNode().SetActive(!hide);
}

void GameMakeupSceneManager::OnUnRegister() {
  if (girl_) ReleaseCharacter();
  // When the game shuts down, the main controller may be gone first.
  if (!dressController || !pluginManager) return;
  dressController->changedDress.clear();
  gameData->SetSceneValue(kScene, 0);
  gameRecord->SetFirstEnteredScene(kScene, false);
  // Dismissed hints are forgotten here, so they can show again on the next visit.
  gameData->listTipCategoryDatas.clear();
  gameData->lastSceneUICategoryData.reset();
  pluginManager->EndCurSceneDurationFlurry(kScene);
  for (const std::string& itemId : gameData->MakeupToolsRecordNameList) Log::Warning("XX {}", itemId);
}

// Undoes InitCharacter: the added animation component and clips go, the glasses return, and her
// scale, rotation and active state are restored. She may be used elsewhere afterwards, so anything
// new that is put on her there needs its counterpart here.
void GameMakeupSceneManager::ReleaseCharacter() {
  Node& doll = girl_->GetNode();
  if (animation_) animation_->DestroyComponent();
  for (const auto& clip : characterClips) doll.Get<ClipPlayer>()->RemoveClip(clip->name);
  girl_->StopFacingCamera();
  doll.SetLocalScale(arrival_.scale);
  doll.SetLocalRotation(arrival_.rotation);
  HideTargetSkinnedMeshRenders(false);
  doll.SetActive(arrival_.active);
}

// Unpainted categories get the plain standby pose and no hint. A painted one whose hint was
// already dismissed hides the hints of all five paints and keeps the current pose. Any other
// painted one shows its hint with the second standby pose. The category must list at least one
// asset type, since the first is read unchecked.
void GameMakeupSceneManager::OnUICategoryItemsCreateEvent(const NuvoUICategoryData& category) {
  MakeupScene::MoveCamera(category.cameraPos, category.cameraView);
  curCategoryType_ = category.assetCategoryTypes.front();
  if (girl_) girl_->MakeCharacterFaceToCamera();

  if (!IsPainted(curCategoryType_)) {
    PlayCharaterAnimation(gameData->CA_Face_Standby);
    showToolTipSignal->Dispatch(curCategoryType_, false);
    gameData->isTipShow = false;
  } else if (std::ranges::count(gameData->listTipCategoryDatas, curCategoryType_)) {
    using enum AssetCategoryType;
    for (const auto paint : {Makeup_EyeShadow, Makeup_Lipstick, Makeup_Lipgloss, Makeup_Eyeline, Makeup_Cheek})
      showToolTipSignal->Dispatch(paint, false);
  } else {
    showToolTipSignal->Dispatch(curCategoryType_, true);
    PlayCharaterAnimation(gameData->CA_Face_Standby1);
    gameData->isTipShow = true;
  }
}

void GameMakeupSceneManager::ProcessDragGesture(const DragGesture& gesture) {
  switch (gesture.phase) {
    case GesturePhase::Started:
      // A gesture that starts on the interface is ignored until it ends, even if the finger later
      // slides onto the girl.
      isInterfaceTouched_ = mainController->IsCanvasTouched();
      if (isInterfaceTouched_) return;
      showToolTipSignal->Dispatch(AssetCategoryType::None, false);
      MakeupScene::DismissHint(*gameData, curCategoryType_);
      // The start brings the finger's move until it was told from a tap: on a long frame, all of it.
      [[fallthrough]];
    case GesturePhase::Updated:
      // While she is still turning to the camera, a drag would work against that turn, so it is
      // dropped.
      if (isInterfaceTouched_ || !girl_ || girl_->IsFacingCamera()) return;
      // A move of 20 to the right turns her by 20 * -0.5 = -10 degrees about the vertical axis.
      return girl_->GetNode().Rotate({0, kDegreesPerUnitDragged * gesture.deltaMove.x, 0});
    case GesturePhase::Ended:
      isInterfaceTouched_ = false;
  }
}

void GameMakeupSceneManager::CategoryOverEvent(AssetCategoryType category) {
  if (std::exchange(isFirst_, false)) return;
  auto& finished = gameData->listMakeupOverCategory;
  if (!std::ranges::count(finished, category)) finished.push_back(category);
}

// Requests that come before InitCharacter has added the component are dropped; she starts in the
// standby pose anyway.
void GameMakeupSceneManager::PlayCharaterAnimation(const NVAnimationData& clip) {
  if (animation_) animation_->PlayAnimation(clip, 0);
}

void GameMakeupSceneManager::LogVisit(const std::string& event) {
  SceneVisitEvents::LogBeautyVisit(*pluginManager, event, "Make up_Entry", *gameRecord);
}

NUVO_COMPONENT(GameMakeupSceneManager, characterClips, buttonNextTShow, buttonNextSpa);

}  // namespace nuvo
