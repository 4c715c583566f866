/*
 * Runs the photo studio: it places the girl and a hidden boy, holds back the end of loading until
 * clothes and first pictures have arrived, and then answers buttons and gestures. Button clicks
 * switch between picture and camera backgrounds, play effects or open the snapshot popup, while
 * swipes, two-finger drags and pinches move the background, turn the girl and move the camera.
 * Each gesture also retires its on-screen tip, and the tips left close up. On exit the girl gets
 * back the scale and positions noted on entry, and both dress controllers point at their main
 * characters again.
 */
#include "minigames/stage/photo/GamePhotoSceneManager.h"

#include <algorithm>
#include <ranges>

#include "characters/animation/IdleChoosers.h"
#include "characters/assets/ItemAssetSignals.h"
#include "characters/dressing/GameBoyPlayerDressController.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "data/items/ItemConfigModel.h"
#include "data/items/ItemConfigModelExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "game/flow/GameMainController.h"
#include "game/flow/GestureSignals.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/flow/SceneCheck.h"
#include "game/flow/SceneSignals.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/widgets/GameButtonSignals.h"
#include "game/widgets/LoadLevelButtons.h"
#include "minigames/stage/photo/PhotoFiles.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

namespace {

constexpr GameSceneId kScene = GameSceneId::PhotoStudio;
// The minus sign turns the girl against the sign of the drag: 40 units along x give -20 degrees
// about the y axis.
constexpr float kDegreesPerUnitDragged = -0.5f;
// Limits for the camera's local z while pinching; the starting z of 10.2 set in OnRegister lies
// between them.
constexpr float kNearestCameraZ = 7.5f, kFarthestCameraZ = 14;

constexpr Vec3 kGirlPlace{-0.539f, 0.05f, 1.295f}, kBoyPlace{0.33f, 0.031f, 1.295f};

/// A hidden doll waits far out of sight, where nothing draws it; a shown one stands at its place.
template <class Doll>
void ShowDoll(const Ref<Doll>& doll, bool show, Vec3 place) {
  if (!doll) return;
  // Runs for a shown doll too, so the position must be set after it: the place given last is the
  // one that holds.
  doll->ShowOrHideCharacter(false);
  if (show) doll->GetNode().SetLocalPosition(place);
}

}  // namespace

void GamePhotoSceneManager::OnRegister() {
  soundManager->StopSoundLayer(SoundLayer::Music);
  soundManager->PlaySound(CustomSoundMapping::Map().RoomBgMusic, SoundLayer::Music, true);
  // Holds the end of loading. InitCharacter must dispatch false on each of its ways out, or the
  // hold is never lifted from here.
  delayLoadLevelSignal->Dispatch(true);

  idButtonSignal->Listen(this, &GamePhotoSceneManager::ProcessButtonClicks);
  swipeGestureSignal->Listen(this, &GamePhotoSceneManager::ProcessSwipe);
  twoFingerDragGestureSignal->Listen(this, &GamePhotoSceneManager::ProcessTwoFingerDrag);
  pinchGestureSignal->Listen(this, &GamePhotoSceneManager::ProcessPinch);
  resultPickImageSignal->Listen(this, &GamePhotoSceneManager::ResultPickImageFromAlbum);
  changeCharacterSignal->Listen(this, &GamePhotoSceneManager::ChangeCharacter);

  if (Camera* camera = Camera::Main()) {
    mainCamera_ = camera;
    camera->GetNode().SetLocalPosition({-0.05f, 1.25f, 10.2f});
    camera->GetNode().SetLocalEuler({1.85f, -180, 0});
  }
  switchToCameraButton_ = Node::Find("Button_SwitchToCameraImageBg");
  changeCameraButton_ = Node::Find("Button_ChangeFrontOrBackCamera");
  switchToImageButton_ = Node::Find("Button_SwitchToImageBg");
  pickImageButton_ = Node::Find("Button_PickImageFromAlbum");

  InitGestureTips();
  Run(InitCharacter());
  pluginManager->StartCurSceneDurationFlurry(kScene);
}

void GamePhotoSceneManager::Start() {
  GameView::Start();
  // Listening begins before ProcessBgStatus asks for the backgrounds, so that an answer arriving
  // at once is counted too. The count stops at 3, the most InitCharacter waits for.
  resultAssetIconSignal->Listen(
      this, [this](const std::shared_ptr<NuvoAssetData>&) { initImageBgNum = std::min(initImageBgNum + 1, 3); });
  gameData->listPhotoImageData =
      ItemConfigModelExtension::GetNuvoAssetDatasByCategory(*itemConfigModel, "Photo_BgTxture");
  // The list above has to be filled first, so that whoever handles the background signal finds the
  // pictures there.
  ProcessBgStatus(PhotoBgType::ImageBg, false);
  const GameSceneId next = recordStateModel->FirstPhotoNextButton ? GameSceneId::School : GameSceneId::Nail;
  // Until that scene is built, the button keeps the way its content gives.
  if (gameLoadButton && SceneExists(next)) gameLoadButton->targetSceneId = next;
}

// Notes how the girl stood, places and animates her, makes the boy, then waits for her clothes and
// the pictures before it releases loading. The notes must be taken before the first change, since
// OnUnRegister restores from them.
Routine GamePhotoSceneManager::InitCharacter() {
  girl_ = dressController->CreateMainCharacter(true);
  // Loading is released even when there is no girl, since nothing further down would then do it.
  if (!girl_) co_return delayLoadLevelSignal->Dispatch(false);
  Node& doll = girl_->GetNode();
  girlScale_ = doll.LocalScale();
  girlFoundAt_ = doll.LocalPosition();
  girlRootFoundAt_ = girl_->mCharacterRootTrans->LocalPosition();
  doll.SetLocalScale(Vec3(1));
  girl_->mCharacterRootTrans->SetLocalPosition(Vec3(0));
  girl_->mCharacterRootTrans->SetLocalRotation(kNoRotation);
  doll.SetLocalPosition(kGirlPlace);
  doll.SetLocalRotation(kNoRotation);
  girl_->MakeCharacterFaceToCamera();

  for (const auto& clip : characterClips) doll.GetOrAdd<ClipPlayer>()->AddClip(clip, clip->name);
  animation_ = doll.Add<NVCharacterAnimation>();
  animation_->SetAnimationData(std::make_shared<PhotoAnimationData>());
  animation_->PlayAnimation(gameData->CA_Basic_Standby, 0.1f);
  // The effects hang under the girl's root and keep their local offsets, so they go where she
  // goes. That is also why OnUnRegister has to take them off her.
  for (const Ref<ParticleSystem>& effect : photoParticleEffects)
    if (effect) effect->GetNode().SetParent(girl_->mCharacterRootTrans.Get(), Keep::Local);
  CreateBoyCharacter();

  // The boy is not waited for here; ShowBoyWhenDressed waits for his clothes when he is first
  // wanted. The picture count below is read from the list that Start fills: five pictures mean
  // waiting for three answers, two mean two, and an empty list means no wait.
  co_await girl_->WaitForClothes();
  // A ring of fewer than three pictures answers fewer requests.
  const int pictures = std::min(3, int(gameData->listPhotoImageData.size()));
  co_await Until([this, pictures] { return initImageBgNum >= pictures; },
                 {"the pictures of the studio", kDownloadBoundSeconds, Bound::Clock::Real});
  delayLoadLevelSignal->Dispatch(false);
}

// The boy is made and dressed in three basic items at once but kept out of sight, so that his
// clothes can load before the player asks for him.
void GamePhotoSceneManager::CreateBoyCharacter() {
  boy_ = boyDressController->CreateNewCharaterTrans(kBoyName, gameData->mCurBoyRole);
  if (!boy_) return;
  for (const char* item :
       {"model_basic_001_boy_body_001", "model_basic_001_boy_head_001", "model_basic_001_boy_eye_001"})
    boy_->RequestNewClothByDesign(item, false);
  boy_->mCharacterRootTrans->SetLocalPosition(Vec3(0));
  boy_->MakeCharacterFaceToCamera();
  ShowDoll(boy_, false, kBoyPlace);
  if (const Ref<NVCharacterAnimation> clips = boy_->GetNode().GetOrAdd<NVCharacterAnimation>()) {
    clips->SetAnimationData(std::make_shared<BoyDUAnimationData>());
    clips->PlayAnimation(gameData->CA_Basic_Standby, 0.1f);
  }
}

Routine GamePhotoSceneManager::ShowBoyWhenDressed() {
  if (!boy_) co_return;
  co_await boy_->WaitForClothes();
  // The player may have gone back to the girl alone while the clothes were loading, so the wish is
  // read again after the wait.
  if (isBoyWanted_) ShowDoll(boy_, true, kBoyPlace);
}

// "girl_photos" shows the girl, "boy_photos" the boy and "boys_and_girls_photo" both; another mode
// changes nothing. The girl appears at once, the boy only when dressed.
void GamePhotoSceneManager::ChangeCharacter(const std::string& mode) {
  const bool girl = mode == "girl_photos" || mode == "boys_and_girls_photo";
  const bool boy = mode == "boy_photos" || mode == "boys_and_girls_photo";
  if (!girl && !boy) return;
  // Set before the routine starts, because the routine reads it to decide whether to show him.
  isBoyWanted_ = boy;
  if (!boy) ShowDoll(boy_, false, kBoyPlace);
  if (boy) Run(ShowBoyWhenDressed(), "ShowBoy");
  ShowDoll(girl_, girl, kGirlPlace);
  if (mode == "girl_photos" && animation_) animation_->PlayAnimation(gameData->CA_Basic_Standby, 0.1f);
}

void GamePhotoSceneManager::ProcessButtonClicks(GameButtonID button) {
  switch (button) {
    case GameButtonID::Photo_PickImageByAlbum:
      return requestPickImageSignal->Dispatch();
    case GameButtonID::Photo_ChangeCamera:
      // Flips between back and front, whereas switching to the camera from pictures below starts
      // with the back one whatever was used last.
      mIsBackCamera = !mIsBackCamera;
      mCurPhotoType = mIsBackCamera ? PhotoBgType::RealBg_BackCamera : PhotoBgType::RealBg_FrontCamera;
      return ProcessBgStatus(mCurPhotoType, false);
    case GameButtonID::Photo_SwitchToCamera:
      mIsBackCamera = true;
      mCurPhotoType = PhotoBgType::RealBg_BackCamera;
      return ProcessBgStatus(mCurPhotoType, false);
    case GameButtonID::Photo_SwitchToImageBg:
      return ProcessBgStatus(PhotoBgType::ImageBg, false);
    case GameButtonID::Photo_ParticleEffect:
      return PlayEffect();
    case GameButtonID::Photo_ScreenShot:
      Log::Warning("Photo_ScreenShot_Click {}", Time::UnscaledNow());
      modalityManager->Add(MakeModal(kSnapshotPopup), true, false);
      return;
    default:
      return;
  }
}

// Buttons come in two pairs: with pictures, the ones to pick an image and to go to the camera;
// with a camera, the ones to swap cameras and to go back to pictures. The reorder flag is true
// only after a picture was added to the list.
void GamePhotoSceneManager::ProcessBgStatus(PhotoBgType type, bool reorder) {
  initBgImageSignal->Dispatch(type, reorder);
  const bool pictures = type == PhotoBgType::ImageBg;
  for (const auto& [button, shown] : {std::pair{switchToCameraButton_, pictures},
                                      {pickImageButton_, pictures},
                                      {changeCameraButton_, !pictures},
                                      {switchToImageButton_, !pictures}})
    if (button) button->SetActive(shown);
}

void GamePhotoSceneManager::ResultPickImageFromAlbum(const std::shared_ptr<NuvoAssetData>& record) {
  if (!record || record->targetIconPaths.empty() || record->targetIconPaths.front().empty()) return;
  auto& ring = gameData->listPhotoImageData;
  // The clamp allows the list's size itself, which inserts at the end, and makes an empty list
  // work. With five pictures and centre 2, the new one takes index 2 and the old one there moves
  // to 3.
  const int centre = std::clamp(gameData->PhotoStudioCenterImageIndex, 0, int(ring.size()));
  ring.insert(ring.begin() + centre, record);
  ProcessBgStatus(PhotoBgType::ImageBg, true);
}

void GamePhotoSceneManager::ProcessSwipe(const SwipeGesture& gesture) {
  if (mainController->IsCanvasTouched()) return;
  if (gesture.direction == SwipeDirection::Right) bgImageMoveSignal->Dispatch(Vec3(1000, 0, 0), true);
  if (gesture.direction == SwipeDirection::Left) bgImageMoveSignal->Dispatch(Vec3(-1000, 0, 0), true);
  // One swipe can retire both tips; a tip that is missing, hidden or already finished is passed
  // over.
  ProcessGestureTips(bgTip);
  ProcessGestureTips(oneFingerDragTip);
}

void GamePhotoSceneManager::ProcessTwoFingerDrag(const DragGesture& gesture) {
  if (mainController->IsCanvasTouched()) return;
  // The start brings the fingers' move until they were told from a pinch: on a long frame, all of it.
  if (gesture.phase != GesturePhase::Ended && girl_) {
    // Facing the camera is switched off before the turn, so that the angle is the player's from
    // here on.
    girl_->StopFacingCamera();
    girl_->GetNode().Rotate({0, kDegreesPerUnitDragged * gesture.deltaMove.x, 0});
  }
  if (gesture.phase == GesturePhase::Ended) ProcessGestureTips(TwoFingerDragTip);
}

void GamePhotoSceneManager::ProcessPinch(const PinchGesture& gesture) {
  // Whether the pinch belongs to the interface is decided once, at its start, and holds until it
  // ends. Fingers that slide onto or off a button midway therefore don't change who gets it.
  if (gesture.phase == GesturePhase::Started) isUGUITouched = mainController->IsCanvasTouched();
  if (isUGUITouched) {
    if (gesture.phase == GesturePhase::Ended) isUGUITouched = false;
    return;
  }
  if (gesture.phase == GesturePhase::Updated && mainCamera_) {
    Node& camera = mainCamera_->GetNode();
    // Only z changes, and a positive delta lowers it. At 1/60 s a delta of 60 takes 0.8 off, from
    // 10.2 to 9.4; a delta of -300 would add 4 and stops at 14.
    const Vec3 position = camera.LocalPosition();
    // As far for a pinch as on frames of 1/60 s: a long frame brings more of the pinch, not a longer one.
    const float z =
        std::clamp(position.z - gesture.delta * float(Engine::kFrameSeconds) * 0.8f, kNearestCameraZ, kFarthestCameraZ);
    camera.SetLocalPosition({position.x, position.y, z});
  }
  if (gesture.phase == GesturePhase::Ended) ProcessGestureTips(pinchTip);
}

void GamePhotoSceneManager::PlayEffect() {
  // The sound comes before the choice, so it is heard even when there is no effect to play.
  soundManager->PlaySound(CustomSoundMapping::Map().CoverShootParticle, SoundLayer::Main, false);
  const std::optional<int> next = PhotoFiles::NextEffect(int(photoParticleEffects.size()), mLastRandom);
  if (!next) return;
  // The pick is remembered and handed to the next choice, even if its slot turns out to be empty
  // and nothing plays.
  const int chosen = mLastRandom = *next;
  Log::Info("Photo effect {}", chosen);
  if (const Ref<ParticleSystem>& effect = photoParticleEffects[size_t(chosen)]) effect->Play();
}

// Compares whole names between semicolons, so a tip whose name is merely part of a finished one
// doesn't count as finished.
bool GamePhotoSceneManager::IsTipFinished(const Node& tip) const {
  for (const auto part : std::views::split(std::string_view(recordStateModel->GetFinishedPhotoGestureTips()), ';'))
    if (std::string_view(part.begin(), part.end()) == tip.name) return true;
  return false;
}

void GamePhotoSceneManager::InitGestureTips() {
  for (const Ref<Node>& tip : Tips())
    if (tip && IsTipFinished(*tip)) tip->SetActive(false);
  MoveGestureTips();
}

// Retires a tip once, on the first gesture that fits it. It must be hidden before the others move,
// because MoveGestureTips counts the tips still active.
void GamePhotoSceneManager::ProcessGestureTips(const Ref<Node>& tip) {
  if (!tip || !tip->IsActiveSelf() || IsTipFinished(*tip)) return;
  recordStateModel->SetFinishedPhotoGestureTips(tip->name);
  tip->SetActive(false);
  MoveGestureTips();
}

// Closes the gaps. With both drag tips shown, the two-finger tip goes to x 280 and the pinch tip
// to 380; with one of them, the pinch tip goes to 280; with none, to 180. The one-finger tip and
// bgTip are not moved.
void GamePhotoSceneManager::MoveGestureTips() {
  const auto shown = [](const Ref<Node>& tip) { return tip && tip->IsActiveSelf(); };
  const int dragTips = int(shown(oneFingerDragTip)) + int(shown(TwoFingerDragTip));
  if (TwoFingerDragTip)
    MoveAxisTo(TwoFingerDragTip, Space::Local, Axis::X, shown(oneFingerDragTip) ? 280.f : 180.f, 0.2f);
  if (pinchTip)
    MoveAxisTo(pinchTip, Space::Local, Axis::X, dragTips == 2 ? 380.f : dragTips == 1 ? 280.f : 180.f, 0.2f);
}

// Leaves this visit's button as it is, since Start has already chosen its target. A later Start
// that finds the flag false picks Nail instead of School.
void GamePhotoSceneManager::ChangeNextSceneId() {
  if (recordStateModel->FirstPhotoNextButton) recordStateModel->FirstPhotoNextButton = false;
}

// The effects go first, ahead of the shutdown check, so they are removed on both ways out. After
// that the girl is restored before the dress controllers are reset.
void GamePhotoSceneManager::OnUnRegister() {
  for (Ref<ParticleSystem>& effect : photoParticleEffects) {
    if (!effect) continue;
    effect->Stop();
    effect->GetNode().SetParent(nullptr);
    effect->GetNode().Destroy();
    // The slot is emptied so that the list keeps no reference to a destroyed effect.
    effect = nullptr;
  }
  if (!gameData) return;  // The game is shutting down.
  // Drops the pictures picked from the album along with the rest; Start fills the list anew.
  gameData->listPhotoImageData.clear();
  if (girl_) {
    Node& doll = girl_->GetNode();
    // Scale and positions come from the values noted in InitCharacter, while rotations go back to
    // none, as they were not noted.
    doll.SetLocalScale(girlScale_);
    doll.SetLocalRotation(kNoRotation);
    girl_->mCharacterRootTrans->SetLocalRotation(kNoRotation);
    // A girl the player sent out of sight comes back too.
    doll.SetLocalPosition(girlFoundAt_);
    girl_->mCharacterRootTrans->SetLocalPosition(girlRootFoundAt_);
    girl_->StopFacingCamera();
    if (animation_) animation_->DestroyComponent();
    if (const Ref<ClipPlayer> clips = doll.Get<ClipPlayer>())
      for (const auto& clip : characterClips) clips->RemoveClip(clip->name);
  }
  if (pluginManager) pluginManager->EndCurSceneDurationFlurry(kScene);
  if (boyDressController) {
    // Removes the boy under the same name he was created with, and only if he was created.
    if (boy_) boyDressController->RemoveCharacterController(kBoyName);
    boyDressController->mCurCharacterController = boyDressController->mCharacterController;
  }
  if (dressController) dressController->mCurCharacterController = dressController->mCharacterController;
}

NUVO_COMPONENT(GamePhotoSceneManager, photoParticleEffects, characterClips, oneFingerDragTip, TwoFingerDragTip,
               pinchTip, bgTip, gameLoadButton, ChangeNextSceneId, CreateBoyCharacter);

}  // namespace nuvo
