/*
 * Leads the gym scene around its exercises: it brings in the girl, opens the choice of exercise,
 * and answers the signals that the exercises send. OnRegister starts the listeners and
 * InitCharacter, which holds the loading state until her clothes are ready. A time-out shows a
 * notice and then the finish popup, while a gift request stops and pauses the run. OnUnRegister
 * closes what is still open and gives the girl back as she came.
 */
#include "minigames/stage/gym/GameTrainingSceneManager.h"

#include "characters/dressing/GamePlayerDressController.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/flow/GameMainController.h"
#include "game/flow/SceneSignals.h"
#include "game/platform/GamePluginManager.h"
#include "game/registry/GameData.h"
#include "game/rewards/RewardSignals.h"
#include "minigames/stage/gym/TrainingSignals.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "util/CameraUtils.h"

namespace nuvo {
namespace {

constexpr const char* kSelectPopup = "UIPrefabs/Training/TrainingSelectPrefab";
constexpr const char* kFinishPopup = "UIPrefabs/Training/TrainingFinishedPrefab";
constexpr const char* kScorePopup = "UIPrefabs/Training/ScoreParent";
constexpr float kTimeOutSeconds = 2;

}  // namespace

void GameTrainingSceneManager::OnRegister() {
  gameData->SetSceneValue(mCurSceneId_, 0);
  soundManager->StopSoundLayer(SoundLayer::Music);
  soundManager->PlaySound(CustomSoundMapping::Map().RoomBgMusic, SoundLayer::Music, true);
  // Paired with the dispatch of false in InitCharacter; each way out of its setup has to send
  // that, or the level would stay held.
  delayLoadLevelSignal->Dispatch(true);

  setTrainingTypeSignal->Listen(this, &GameTrainingSceneManager::SetTrainingType);
  timeOutSignal->Listen(this, &GameTrainingSceneManager::StopGame);
  scoreAddAnimationSignal->Listen(this, &GameTrainingSceneManager::GenerateScoreImage);
  requestGiftSignal->Listen(this, &GameTrainingSceneManager::OpenGiftPanel);

  CameraUtils::PlaceMainCamera({0, 0.9f, 2.8f}, {5, 180, 0});
  Run(InitCharacter(), "InitCharacter");
  pluginManager->StartCurSceneDurationFlurry(mCurSceneId_);
}

Routine GameTrainingSceneManager::InitCharacter() {
  girl_ = dressController->CreateMainCharacter(true);
  // Without a girl the hold is still lifted, but the choice of exercise never opens.
  if (!girl_) co_return delayLoadLevelSignal->Dispatch(false);
  girl_->mCharacterRootTrans->SetLocalPosition(Vec3(0));
  girl_->mCharacterRootTrans->SetLocalRotation(kNoRotation);
  const Ref<Node> doll = girl_->mCharacterTrans;
  doll->SetActive(true);
  doll->SetLocalPosition(Vec3(0));
  girl_->MakeCharacterFaceToCamera();
  // The state machine leads her now, not the clips that the last scene played.
  if (const Ref<ClipPlayer> player = doll->Get<ClipPlayer>()) player->Stop();
  animator_ = doll->GetOrAdd<Animator>();
  // Kept so that ReleaseCharacter can put it back; it has to be read before the gym's own machine
  // replaces it.
  arrivalMachine_ = animator_->machine;
  animator_->machine = targetAnimController;

  // The girl is tested again inside the wait, since OnUnRegister may clear her while it lasts.
  if (girl_) co_await Until([this] { return !girl_ || girl_->IsAllClothReady(); }, girl_->ClothesBound());
  delayLoadLevelSignal->Dispatch(false);
  co_await mainController->UntilSceneChanged();
  modalityManager->Add(MakeModal(kSelectPopup), true, false);
}

void GameTrainingSceneManager::StopGame() {
  if (TimeOutSceneObject) {
    TimeOutSceneObject->SetActive(true);
    if (const Ref<ClipPlayer> clip = TimeOutSceneObject->Get<ClipPlayer>(); clip && !clip->clips.empty())
      clip->Play(clip->clips.front()->name);
  }
  // Another time-out within the two seconds starts the wait over, so one finish popup opens
  // instead of two.
  StopRoutine("DelayOpenFinishPanel");
  Run(DelayOpenFinishPanel(), "DelayOpenFinishPanel");
}

Routine GameTrainingSceneManager::DelayOpenFinishPanel() {
  co_await Seconds(kTimeOutSeconds);
  if (TimeOutSceneObject) TimeOutSceneObject->SetActive(false);
  // The handle is kept for OnUnRegister, which closes the popup if the scene is left while it has
  // a view.
  AgainPanelModalHandle_ = MakeModal(kFinishPopup);
  modalityManager->Add(AgainPanelModalHandle_, true, false);
  setTrainingTypeSignal->Dispatch(mTrainingGameType_);
}

void GameTrainingSceneManager::GenerateScoreImage() {
  const Ref<Node> score = Instantiate(kScorePopup, scoreParentTrans ? &*scoreParentTrans : nullptr);
  if (!score) return;
  score->SetLocalPosition({0, -200, 0});
  score->SetLocalScale(Vec3(1));
}

void GameTrainingSceneManager::OpenGiftPanel(GameSceneId scene) {
  // The scene id is queued before the signal goes out, so listeners to the panel's opening already
  // find it in the list.
  gameData->sceneIdList.push_back(scene);
  openGiftPanelSignal->Dispatch();
  pauseTimeSignal->Dispatch(true);
}

void GameTrainingSceneManager::OnUnRegister() {
  StopRoutine("DelayOpenFinishPanel");
  // The field is emptied before Close is called, so nothing that closing sets off can find the old
  // handle here.
  if (const auto panel = std::exchange(AgainPanelModalHandle_, nullptr); panel && panel->ModalView()) panel->Close();
  if (girl_) ReleaseCharacter();
  // When the game shuts down, the main controller may be gone first.
  if (pluginManager) pluginManager->EndCurSceneDurationFlurry(mCurSceneId_);
  if (uiParent) uiParent->Destroy();
  Resources::UnloadUnused();
}

// Needs girl_ to be set, which the caller checks. The speed goes back to 1 because the spinning
// exercise may leave it as high as 1.5, and the machine she arrived with returns before the
// references are dropped.
void GameTrainingSceneManager::ReleaseCharacter() {
  if (animator_) {
    animator_->speed = 1;
    animator_->machine = arrivalMachine_;
  }
  girl_->StopFacingCamera();
  girl_ = {};
  animator_ = {};
}

NUVO_COMPONENT(GameTrainingSceneManager, targetAnimController, scoreParentTrans, TimeOutSceneObject, uiParent);

}  // namespace nuvo
