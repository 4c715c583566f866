/*
 * Runs one visit to the spa. It hides the main girl, dresses and animates one of its own, and
 * hands her over through spaSetupSignal once her clothes are there. From then on signals drive it:
 * finished treatments are recorded in GameData and paid in stars, and a drag either carries the
 * nozzle or turns the girl. PlayEnd takes everything down once, whether the scene ends or the
 * component is unregistered first, and its order matters, because the routine, the kits and the
 * clips all depend on the girl.
 */
#include "minigames/beauty/spa/GameSpaSceneManager.h"

#include <algorithm>

#include "characters/animation/IdleChoosers.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "characters/panel/PanelSignals.h"
#include "engine/input/Colliders.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Pointers.h"
#include "game/flow/GameMainController.h"
#include "game/flow/GestureSignals.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/flow/SceneSignals.h"
#include "game/platform/GamePluginManager.h"
#include "game/platform/SceneVisitEvents.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/rewards/RewardSignals.h"
#include "minigames/beauty/BeautySignals.h"
#include "minigames/beauty/paint/GameMakeupController.h"
#include "minigames/beauty/spa/SpaFace.h"
#include "minigames/beauty/spa/SpaSignals.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "util/CameraUtils.h"

namespace nuvo {
namespace {

using enum AssetCategoryType;

constexpr GameSceneId kScene = GameSceneId::Spa;
constexpr const char* kGirlName = "Stooge_0";
constexpr float kDegreesPerPixel = -0.5f, kBarSlide = 176, kBarSeconds = 0.2f;
constexpr Vec3 kNozzleHeldDegrees{0, -17.94022f, 0};

// Only what the spa needs of her: the towel wraps her hair too.
constexpr const char* kOutfit[] = {"model_makeup_001_eyecolor_001", "model_makeup_001_eyebrow_001",
                                   "model_makeup_001_eyelash_001",  "model_basic_001_girl_body_001",
                                   "model_basic_001_girl_head_001", "towel_towel_item"};

// The needle and the swab treat the same pimples, so each names the other; every other category
// stands alone and gives None.
AssetCategoryType CompanionOf(AssetCategoryType category) {
  if (category == Spa_Pimple) return Spa_PimpleSwab;
  if (category == Spa_PimpleSwab) return Spa_Pimple;
  return None;
}

/// The treatments at the top of the bar.
bool IsEarly(AssetCategoryType category) {
  // Decides which way CategoryOverEvent slides the bar.
  return category == Spa_Cleanser || category == Spa_Mask || category == Spa_Pimple || category == Spa_Nosestrip ||
         category == Spa_PimpleSwab;
}

}  // namespace

void GameSpaSceneManager::OnRegister() {
  soundManager->StopSoundLayer(SoundLayer::Music);
  soundManager->PlaySound(CustomSoundMapping::Map().RoomBgMusic, SoundLayer::Music, true);
  // Matched by the false that CreateCharacter sends when the girl is ready, or when she could not
  // be made.
  delayLoadLevelSignal->Dispatch(true);
  // One finger at a time, so that no tool can take the other's layer off.
  Pointers::SetMultiTouch(false);
  // Kits of an earlier visit must not be reachable while this girl is still being dressed; until
  // the set-up, the tools then find no kit at all.
  spaFace->Forget();
  gameData->spaDropItemInUse = false;

  categoryOverSignal->Listen(this, &GameSpaSceneManager::CategoryOverEvent);
  createUICategoryItemsSignal->Listen(this, [](const NuvoUICategoryData&) {});
  requestPlayAnimationSignal->Listen(this, &GameSpaSceneManager::SpaAnimController);

  if (const Ref<CharacterController> girl = dressController->MainCharacter()) {
    // Kept for PlayEnd, which gives the main girl back the state she had, rather than always
    // showing her.
    characterActiveStatus_ = girl->GetNode().IsActiveSelf();
    girl->GetNode().SetActive(false);
  }
  CameraUtils::PlaceMainCamera({0.03f, 1.54f, -0.83f}, {5, 0, 0});
  createUICategorySignal->Dispatch(kScene);
  gameData->InitSpaToolsData();

  dragGestureSignal->Listen(this, &GameSpaSceneManager::ProcessDragGesture);
  // The handle is kept because the routine outlives this call and PlayEnd must be able to stop it.
  createCharacter_ = Run(CreateCharacter());

  LogVisit("Scene_Entry");
  pluginManager->StartCurSceneDurationFlurry(kScene);
  pluginManager->SceneEntryFlurry(kScene);

  mainController->SceneEndSignl.Listen(this, &GameSpaSceneManager::PlayEnd);
  categorySelectSignal->Listen(this, [this](const NuvoUICategoryData& category) {
    // A selection without categories leaves the last one standing; front() of an empty list would
    // be undefined.
    if (!category.assetCategoryTypes.empty()) targetCategoryType_ = category.assetCategoryTypes.front();
  });
  if (nextButton) nextButton->SetActive(false);
}

void GameSpaSceneManager::LogVisit(const std::string& event) {
  SceneVisitEvents::LogBeautyVisit(*pluginManager, event, "Spa_Entry", *recordStateModel);
}

Routine GameSpaSceneManager::CreateCharacter() {
  characterController_ = dressController->CreateNewCharaterTrans(kGirlName, DressPersonType::nuvo, 0);
  // The loading state is released here too, or a failed creation would leave it on. The set-up
  // signal is never sent in that case, and the other methods test the controller for null.
  if (!characterController_) co_return delayLoadLevelSignal->Dispatch(false);
  dressController->mCurCharacterController = characterController_;
  for (const char* item : kOutfit) characterController_->RequestNewClothByDesign(item, false);
  const Ref<Node> girl = characterController_->mCharacterTrans;
  characterController_->MakeCharacterFaceToCamera(Camera::Main() ? Ref<Node>(&Camera::Main()->GetNode()) : nullptr,
                                                  girl);

  const Ref<ClipPlayer> clips = girl->GetOrAdd<ClipPlayer>();
  // Added under their own names, by which PlayEnd removes them again.
  for (const auto& clip : characterClips) clips->AddClip(clip, clip->name);
  animationController_ = girl->Add<NVCharacterAnimation>();
  animationController_->SetAnimationData(std::make_shared<SpaAnimationData>());
  animationController_->PlayAnimation(gameData->CA_Face_Standby, 0.1f);

  // The set-up signal has to wait for this, so that its listeners get a girl who is already
  // dressed.
  co_await characterController_->WaitForClothes();
  if (const Ref<CapsuleCollider> capsule = girl->Get<CapsuleCollider>()) capsule->radius = 0.12f;
  spaSetupSignal->Dispatch(girl);
  co_await Seconds(0.5f);
  delayLoadLevelSignal->Dispatch(false);
}

void GameSpaSceneManager::CategoryOverEvent(AssetCategoryType category) {
  // Comes before the test for None on purpose of order: a face covered with foam reports None and
  // gets the effect, but no slide, no record and no stars.
  if (finishEffect) finishEffect->Instantiate(&GetNode());
  if (category == None) return;
  if (targetCategoryGridObj)
    MoveAxisTo(targetCategoryGridObj, Space::Local, Axis::Y, IsEarly(category) ? -kBarSlide : kBarSlide, kBarSeconds,
               Ease::OutQuad);
  auto& finished = gameData->listSpaOverCategory;
  // A treatment pays once per entry in the list. The bar has already moved by now, so a repeated
  // treatment still slides it.
  if (std::ranges::count(finished, category)) return;
  generateStarSignal->Dispatch(spaStarCount, spaStarScore);
  // Recording the pair pays it once: when Spa_Pimple ends, Spa_PimpleSwab is entered with it, and
  // a later Spa_PimpleSwab returns above without stars.
  if (const AssetCategoryType companion = CompanionOf(category); companion != None) finished.push_back(companion);
  finished.push_back(category);
}

// Null when there is no main camera or the ray meets nothing.
Ref<Node> GameSpaSceneManager::RayCastHitObj(Vec2 screenPosition) const {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const auto hit = Raycast(camera->ScreenPointToRay(screenPosition));
  return hit && hit->collider ? Ref<Node>(&hit->collider->GetNode()) : nullptr;
}

void GameSpaSceneManager::ProcessDragGesture(const DragGesture& gesture) {
  switch (gesture.phase) {
    case GesturePhase::Started:
      // Decided at the start for the whole drag: a finger that began on the canvas moves nothing
      // in the scene, even if it slides off.
      isUGUITouched_ = mainController->IsCanvasTouched();
      if (isUGUITouched_) return;
      // What the finger pressed: on a long frame the drag is first seen far from there.
      dragHitObj_ = RayCastHitObj(gesture.startPosition);
      // A ray that hits nothing gives null, which differs from the nozzle, so a drag on empty
      // space turns the girl as well. Without a nozzle, every drag does.
      isDragCharacter_ = !nozzle || dragHitObj_ != nozzle;
      if (isDragCharacter_) showToolTipSignal->Dispatch(targetCategoryType_, false);
      if (!isDragCharacter_) nozzle->SetLocalEuler(kNozzleHeldDegrees);
      // The start brings the finger's move until it was told from a tap: on a long frame, all of it.
      [[fallthrough]];
    case GesturePhase::Updated:
      if (isUGUITouched_) return;
      if (!isDragCharacter_) return moveModelByPosSignal->Dispatch(dragHitObj_, Vec3(gesture.position, 0));
      // She holds still while she is being turned to the camera, which a rotation here would
      // disturb, and while a drop item is in use.
      if (!characterController_ || characterController_->IsFacingCamera() || gameData->spaDropItemInUse) return;
      // Dragging 20 pixels to the right gives -0.5 * 20, a turn of -10 degrees about the vertical
      // axis.
      return characterController_->GetNode().Rotate({0, kDegreesPerPixel * gesture.deltaMove.x, 0});
    case GesturePhase::Ended:
      if (!isUGUITouched_ && !isDragCharacter_) {
        // The end sends a z of -1 in place of a screen position, where the moves send 0; listeners
        // can tell the release by it.
        moveModelByPosSignal->Dispatch(dragHitObj_, {0, 0, -1});
        if (nozzle) nozzle->SetLocalEuler(Vec3(0));
      }
      // Reset only after the test above, which still needs the flags of this drag.
      isUGUITouched_ = isDragCharacter_ = false;
      dragHitObj_ = nullptr;
  }
}

void GameSpaSceneManager::SpaAnimController(const NVAnimationData& clip) {
  if (!animationController_) return;
  // A clip without a name asks for no particular animation and leaves the choice to the animation
  // controller.
  if (clip.AnimName.empty()) return animationController_->SwitchAnimation();
  animationController_->PlayAnimation(clip, 0.1f);
}

void GameSpaSceneManager::PlayEnd(GameSceneId) {
  // Reached from the scene's end signal and from OnUnRegister; the second call finds the flag set
  // and leaves.
  if (std::exchange(ended_, true)) return;
  // The girl goes below; her routine must not wake to find her gone.
  createCharacter_.Stop();
  dragHitObj_ = nullptr;
  finishEffect = nullptr;
  createUICategoryItemsSignal->Unlisten(this);
  categoryOverSignal->Unlisten(this);
  dragGestureSignal->Unlisten(this);
  requestPlayAnimationSignal->Unlisten(this);
  gameData->lastSceneUICategoryData.reset();
  makeupController->Clean();
  // The spa girl goes with the visit, and so do the kits that painted her, with their layers.
  if (spaFace->FaceKit(*makeupController)) makeupController->face.kit.reset();
  if (spaFace->MainKit(*makeupController)) makeupController->mMainMakeupKit.reset();
  // Must follow the two tests above: once forgotten, both kits read as null, and the controller
  // would keep them.
  spaFace->Forget();
  Pointers::SetMultiTouch(true);

  if (animationController_) animationController_->DestroyComponent();
  if (characterController_) {
    // Clips come off while the girl still exists and before characterClips is cleared, since the
    // loop needs their names.
    Node& girl = characterController_->GetNode();
    if (const Ref<ClipPlayer> clips = girl.Get<ClipPlayer>())
      for (const auto& clip : characterClips) clips->RemoveClip(clip->name);
    characterController_->ClearDressupStatusRef();
  }
  characterClips.clear();
  // The current character goes back to the main one before the spa girl is removed, so that it
  // does not point to her afterwards.
  dressController->mCurCharacterController = dressController->mCharacterController;
  dressController->RemoveCharacterController(kGirlName);
  if (const Ref<CharacterController> girl = dressController->MainCharacter())
    girl->GetNode().SetActive(characterActiveStatus_);
  pluginManager->EndCurSceneDurationFlurry(kScene);
  gameData->SetSceneValue(kScene, 0);
  categorySelectSignal->Unlisten(this);
  Resources::UnloadUnused();
  mainController->SceneEndSignl.Unlisten(this);
}

void GameSpaSceneManager::OnUnRegister() {
  // When the game shuts down in the spa, the main controller may be gone first.
  if (!ended_ && mainController && dressController && pluginManager) PlayEnd(GameSceneId::None);
}

NUVO_COMPONENT(GameSpaSceneManager, characterClips, finishEffect, targetCategoryGridObj, nozzle, nextButton,
               spaStarCount, spaStarScore);

}  // namespace nuvo
