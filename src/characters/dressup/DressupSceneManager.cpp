/*
 * Runs a boutique from the moment its scene registers until it ends. Registering starts the music,
 * has the category bar built and connects the gestures, opened categories and dress reactions to
 * their handlers. Start then places the camera and runs InitCharacter, which gets the doll from
 * the subclass and ends the delayed load once its clothes are ready. Signals can come before the
 * doll exists, so PlayDressAni and Play do nothing until there is an animation controller.
 * OnUnRegister takes back what InitCharacter did to the doll.
 */
#include "characters/dressup/DressupSceneManager.h"

#include "characters/dressing/CharacterController.h"
#include "characters/dressing/CharacterSignals.h"
#include "characters/panel/PanelSignals.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/GestureSignals.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/flow/SceneSignals.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/rewards/RewardSignals.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

constexpr Vec3 kCameraAngles{10, -176.751f, 0.5638907f};
constexpr Vec3 kDollPlace{2.4f, 0, 0.89f};
constexpr float kDollScale = 10;
constexpr float kClipFadeSeconds = 0.1f, kCameraMoveSeconds = 1;

}  // namespace

void DressupSceneManager::OnRegister() {
  soundManager->StopSoundLayer(SoundLayer::Music);
  soundManager->PlaySound(CustomSoundMapping::Map().RoomBgMusic, SoundLayer::Music, true);
  delayLoadSignal->Dispatch(true);
  // Before listening, so that the first category leaves the camera where it starts.
  createCategorySignal->Dispatch(mSceneId_);

  tapSignal->Listen(this, &DressupSceneManager::ProcessTapGesture);
  dragSignal->Listen(this, &DressupSceneManager::ProcessDragGesture);
  pinchSignal->Listen(this, &DressupSceneManager::ProcessPinchGesture);
  giftFinishedSignal->Listen(this, [this] { recordStateModel->dressSceneTimes += 1; });
  createItemsSignal->Listen(this, &DressupSceneManager::OnDressupItemsCreateEvent);
  dressAniPlaySignal->Listen(this, &DressupSceneManager::PlayDressAni);
  if (nextButton) nextButton->SetActive(false);
}

void DressupSceneManager::Start() {
  GameView::Start();
  mMainCamera_ = Camera::Main();
  Node& camera = mMainCamera_->GetNode();
  camera.SetLocalPosition(mCameraFarPos_);
  camera.SetLocalEuler(kCameraAngles);
  camera.SetLocalScale(Vec3(1));
  mBgTextureTrans_ = Node::Find("Canvas_SceneBg_Texture");
  Run(InitCharacter());
}

// Nothing is awaited before WaitForClothes, so once characterController is set, the transforms,
// the recorded scale and the clips are set as well. ReleaseCharacter relies on this when it tests
// only the controller.
Routine DressupSceneManager::InitCharacter() {
  characterController = CreateCharacter();
  // OnRegister dispatched true to begin the delay; without a doll, false must still follow to end
  // it.
  if (!characterController) co_return delayLoadSignal->Dispatch(false);
  mCharacterTrans_ = characterController->mCharacterTrans;
  mSceneRootTrans_ = characterController->mCharacterRootTrans;
  // Read before the scale is overwritten below, because ReleaseCharacter restores this value.
  mRecordScale_ = mCharacterTrans_->LocalScale();
  mSceneRootTrans_->SetPosition(Vec3(0));
  mCharacterTrans_->SetLocalScale(Vec3(kDollScale));
  mCharacterTrans_->SetLocalPosition(kDollPlace);
  characterController->MakeCharacterFaceToCamera();

  const Ref<ClipPlayer> clips = mCharacterTrans_->GetOrAdd<ClipPlayer>();
  for (const auto& clip : characterClips) clips->AddClip(clip, clip->name);
  animationController_ = mCharacterTrans_->Add<NVCharacterAnimation>();
  animationController_->SetAnimationData(MakeChooser());
  Play(gameData->CA_Basic_Standby);

  co_await characterController->WaitForClothes();
  // Under the doll's root, the background moves along when a category shifts that root.
  if (mBgTextureTrans_) mBgTextureTrans_->SetParent(mSceneRootTrans_, Keep::Local);
  delayLoadSignal->Dispatch(false);
  if (recordStateModel->firstEnterScene(mSceneId_)) {
    // Cleared before OnFirstEntry, so an override that counts entered scenes already includes this
    // one.
    recordStateModel->SetFirstEnteredScene(mSceneId_, false);
    OnFirstEntry();
  }
}

void DressupSceneManager::OnDressupItemsCreateEvent(const NuvoUICategoryData& category) {
  if (characterController) characterController->MakeCharacterFaceToCamera();
  openCategory_ = category.categoryName;
  // The listener is connected before Start has found the camera, so a category may open while
  // there is none.
  if (mMainCamera_) MoveLocalTo(mMainCamera_->GetNode(), category.cameraPos, kCameraMoveSeconds, Ease::OutQuad);
  MoveLocalTo(mSceneRootTrans_, category.characterPos, kCameraMoveSeconds, Ease::OutQuad);
}

// A null reaction leaves the current clip running. The controller is made after the doll and its
// ClipPlayer, so ChooseReaction may use both without testing them.
void DressupSceneManager::PlayDressAni(const std::string& category) {
  if (!animationController_) return;
  if (const NVAnimationData* reaction = ChooseReaction(category)) Play(*reaction);
}

void DressupSceneManager::Play(const NVAnimationData& clip) {
  if (animationController_) animationController_->PlayAnimation(clip, kClipFadeSeconds);
}

void DressupSceneManager::OnUnRegister() {
  gameData->lastSceneUICategoryData.reset();
  gameData->SetSceneValue(mSceneId_, 0);
  // It may hang under the doll's root by now, and that root is reset here, not destroyed, so the
  // background has to be removed by itself.
  if (mBgTextureTrans_) mBgTextureTrans_->Destroy();
  if (characterController) ReleaseCharacter();
}

void DressupSceneManager::ReleaseCharacter() {
  characterController->SaveClothRecord();
  if (animationController_) animationController_->DestroyComponent();
  for (const auto& clip : characterClips) mCharacterTrans_->Get<ClipPlayer>()->RemoveClip(clip->name);

  // A category opened less than a second ago is still moving the root, which would carry it away
  // from the zero position set below.
  CancelTweens(mSceneRootTrans_);
  characterController->StopFacingCamera();
  mCharacterTrans_->SetLocalScale(mRecordScale_);
  for (const Ref<Node>& node : {mSceneRootTrans_, mCharacterTrans_}) {
    node->SetLocalPosition(Vec3(0));
    node->SetLocalRotation(kNoRotation);
  }
}

NUVO_COMPONENT(DressupSceneManager, characterClips, nextButton);

}  // namespace nuvo
