/*
 * Runs a stay in the salon, on a girl who is borrowed from the dress controller and given back at
 * the end. Registering connects the signals, asks for the category panel and starts InitCharacter,
 * which poses her, waits for her clothes, hides the meshes other than the hand that would show,
 * and puts the drop spots on her bones. Meanwhile signals move the camera and record finished
 * categories. Unregistering takes off the clips and the animation component and restores the scale
 * and active state that InitCharacter stored.
 */
#include "minigames/beauty/nails/GameNailSceneManager.h"

#include <algorithm>

#include "characters/animation/IdleChoosers.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "characters/panel/PanelSignals.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Pointers.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/flow/SceneSignals.h"
#include "game/platform/GamePluginManager.h"
#include "game/platform/SceneVisitEvents.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/rewards/RewardSignals.h"
#include "minigames/beauty/BeautySignals.h"
#include "minigames/beauty/nails/NailHandObjects.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "util/CameraUtils.h"

namespace nuvo {
namespace {

constexpr GameSceneId kScene = GameSceneId::Nail;
constexpr const char* kHand = "model_basic_001_hand_001";
constexpr float kCameraSeconds = 0.5f;
constexpr float kStartClipSeconds = 2;
/// The first spot of the hand: if she has it, she has them all.
constexpr const char* kFirstSpot = "ring_collider01";

}  // namespace

void GameNailSceneManager::OnRegister() {
  dressController->changedDress.clear();
  soundManager->StopSoundLayer(SoundLayer::Music);
  soundManager->PlaySound(CustomSoundMapping::Map().RoomBgMusic, SoundLayer::Music, true);
  Pointers::SetMultiTouch(false);
  // InitCharacter lifts this again with false, once the hand is ready or at once when there is no
  // girl.
  delayLoadLevelSignal->Dispatch(true);
  CameraUtils::PlaceMainCamera({0.037f, 1.77f, 0.23f}, {0, -180, 10});

  // The listeners are in place before createUICategorySignal goes out below, so that a category
  // opened in answer to it is not missed.
  createUICategoryItemsSignal->Listen(this, &GameNailSceneManager::OnUICategoryItemsCreateEvent);
  categoryOverSignal->Listen(this, &GameNailSceneManager::CategoryOverEvent);
  gameLoadLevelFinishedSignal->Listen(this, [this] { Run(ShowAnimator()); });
  giftGoldMoveFinishSignal->Listen(this, &GameNailSceneManager::SceneTimesAdd);
  createUICategorySignal->Dispatch(kScene);
  gameData->listNailOverCategory.clear();
  dressController->changedDress.clear();

  LogVisit("Scene_Entry");
  // Coming here ends the first-time tour.
  gameRecord->flowStatus = FlowStatus::None;
  // The flag is cleared here, so canShowRateUs is set on the first entry and not again by later
  // ones.
  if (gameRecord->firstEnterScene(kScene)) {
    gameRecord->SetFirstEnteredScene(kScene, false);
    gameData->canShowRateUs = true;
  }
  Run(InitCharacter());
  pluginManager->StartCurSceneDurationFlurry(kScene);
  pluginManager->SceneEntryFlurry(kScene);
}

Routine GameNailSceneManager::InitCharacter() {
  characterController = dressController->CreateMainCharacter(true);
  if (!characterController) co_return delayLoadLevelSignal->Dispatch(false);
  characterController->RequestNewClothByDesign(kHand, false);

  const Ref<Node> doll = characterController->mCharacterTrans;
  mOrignCharacteLocalScale = doll->LocalScale();
  characterActiveStatus = doll->IsActiveSelf();
  characterController->mCharacterRootTrans->SetLocalPosition(Vec3(0));
  characterController->mCharacterRootTrans->SetLocalRotation(kNoRotation);
  doll->SetLocalPosition(Vec3(0));
  doll->SetLocalRotation(kNoRotation);

  // The clips go in under their own names, and ReleaseCharacter takes them out by the same names;
  // a change to one key needs the same change to the other.
  for (const auto& clip : characterClips) doll->GetOrAdd<ClipPlayer>()->AddClip(clip, clip->name);
  characterAnimationController = doll->Add<NVCharacterAnimation>();
  characterAnimationController->SetAnimationData(std::make_shared<NailAnimationData>());
  characterAnimationController->PlayAnimation(gameData->CA_Nail_HandStart, 0.1f);

  co_await characterController->WaitForClothes();
  // She can be destroyed during the wait, so the reference is tested again before anything touches
  // her.
  if (!doll) co_return;
  doll->SetActive(true);
  // The meshes are gathered after the wait, because those of clothes still loading would be
  // missing from the list and stay visible.
  mSkinnedMeshRenders = doll->GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include);
  for (const char* name : {"body", "top", "dress"}) HideTargetSkinnedMeshRenders(name, true);
  MountHandSpots();
  delayLoadLevelSignal->Dispatch(false);
}

// The spots stay on her bones when the salon closes, so on a later visit the same girl may already
// carry them. Finding the first one ends the work here; otherwise each visit would add another
// set.
void GameNailSceneManager::MountHandSpots() {
  Node& doll = characterController->GetNode();
  bool mounted = false;
  doll.Search([&](Node& node) { return mounted = node.name == kFirstSpot; }, Inactive::Include);
  if (mounted) return;
  const Ref<Node> spots = Instantiate(handSpotsTemplate, &doll);
  if (!spots) return;
  spots->SetLocalPosition(Vec3(0));
  spots->SetLocalRotation(kNoRotation);
  spots->SetLocalScale(Vec3(1));
  if (const Ref<NailBoneMount> mount = spots->Get<NailBoneMount>()) mount->MountOn(doll);
  // By now the spots hang on the bones, so this removes the emptied groups, along with any group
  // whose bone was not found.
  spots->Destroy();
}

// Answers the end of level loading. Without a girl there is no animation controller, and no clip
// is played.
Routine GameNailSceneManager::ShowAnimator() {
  if (characterAnimationController) characterAnimationController->PlayAnimation(gameData->CA_Nail_HandStart_1, 0.1f);
  co_await Seconds(kStartClipSeconds);
}

// Matches any part of a mesh's name, so "top" also catches a longer name that contains it. It
// works on the list last gathered, and skips meshes destroyed since then.
void GameNailSceneManager::HideTargetSkinnedMeshRenders(const std::string& name, bool hide) {
  for (const Ref<SkinnedMeshRenderer>& mesh : mSkinnedMeshRenders)
    if (mesh && mesh->Name().find(name) != std::string::npos) mesh->GetNode().SetActive(!hide);
}

void GameNailSceneManager::OnUICategoryItemsCreateEvent(const NuvoUICategoryData& category) {
  if (Camera* camera = Camera::Main()) {
    // A move from an earlier category may still be running; left alone, it would pull the camera
    // against the new one.
    CancelTweens(&camera->GetNode());
    MoveLocalTo(camera->GetNode(), category.cameraPos, kCameraSeconds, Ease::OutQuad);
  }
  showToolTipSignal->Dispatch(AssetCategoryType::None, false);
}

// Keeps each category once, however often it is reported: a second report of the same one leaves
// the list as it is.
void GameNailSceneManager::CategoryOverEvent(AssetCategoryType category) {
  auto& finished = gameData->listNailOverCategory;
  if (!std::ranges::count(finished, category)) finished.push_back(category);
}

// Counts on the signal that the gift coins have arrived, not on entry, so a visit without it adds
// nothing.
void GameNailSceneManager::SceneTimesAdd() { gameRecord->NailSceneTimes += 1; }

void GameNailSceneManager::OnUnRegister() {
  // Stands before the early return, so that multi-touch comes back on that path too.
  Pointers::SetMultiTouch(true);
  // When the game shuts down, the main controller may be gone first.
  if (!dressController || !pluginManager) return;
  dressController->changedDress.clear();
  gameData->SetSceneValue(kScene, 0);
  ReleaseCharacter();
  showToolTipSignal->Dispatch(AssetCategoryType::None, false);
  gameRecord->SetFirstEnteredScene(kScene, false);
  gameData->listTipCategoryDatas.clear();
  gameData->lastSceneUICategoryData.reset();
  pluginManager->EndCurSceneDurationFlurry(kScene);
}

// Undoes InitCharacter's changes to the girl. It copes with an exit at any stage: without a
// controller there is nobody to restore, and the clips are removed only if she has a player.
void GameNailSceneManager::ReleaseCharacter() {
  if (characterAnimationController) characterAnimationController->DestroyComponent();
  if (!characterController) return;
  // The girl herself, not the transform the scene kept, says whether there is anyone to give back.
  Node& doll = characterController->GetNode();
  if (const Ref<ClipPlayer> clips = doll.Get<ClipPlayer>())
    for (const auto& clip : characterClips) clips->RemoveClip(clip->name);
  doll.SetLocalScale(mOrignCharacteLocalScale);
  // Gathered afresh, since the first list is empty if the scene closes during the wait for
  // clothes, and her meshes may have changed since it was made.
  mSkinnedMeshRenders = doll.GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include);
  for (const char* name : {"body", "top", "dress"}) HideTargetSkinnedMeshRenders(name, false);
  // Comes after the loop on purpose: a mesh whose name held both "body" and "hand" would be shown
  // by the loop and then hidden here.
  HideTargetSkinnedMeshRenders("hand", true);
  doll.SetActive(characterActiveStatus);
  mSkinnedMeshRenders.clear();
}

// Entry and the closing of the app both report through here and differ only in the event's name.
void GameNailSceneManager::LogVisit(const std::string& event) {
  SceneVisitEvents::LogBeautyVisit(*pluginManager, event, "Nail salon_Entry", *gameRecord);
}

NUVO_COMPONENT(GameNailSceneManager, characterClips, handSpotsTemplate);

}  // namespace nuvo
