/*
 * Takes the cover shoot's pictures and moves the camera between them. A press of the shutter stops
 * the camera's drift, draws the scene inside the chosen cover's frame, crops and stores the
 * picture, then signals the next shot number. The camera answers that signal by travelling to the
 * shot's vantage point and drifting again. After the last shot the shutter opens a popup instead
 * and switches itself off.
 */
#include "minigames/stage/photo/CoverShootCamera.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/platform/GamePluginManager.h"
#include "game/registry/GameData.h"
#include "kernel/facade/IModalityManager.h"
#include "minigames/stage/photo/PhotoFiles.h"
#include "minigames/stage/photo/PhotoSignals.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/views/GameUISplashScreen.h"

namespace nuvo {

namespace {

constexpr float kShotWidth = 542, kShotHeight = 768;
// A pass of the drift has six legs of 5 seconds, so it takes 30 seconds.
constexpr float kMoveSeconds = 3, kLegSeconds = 5;
/// One pass of the drift comes back to where it began.
constexpr std::array<Vec3, 6> kDriftLegs{{{0.005f, 0, 0.005f},
                                          {-0.005f, 0.005f, -0.005f},
                                          {-0.005f, -0.005f, -0.005f},
                                          {0.005f, -0.005f, 0.005f},
                                          {0.005f, 0.005f, 0.005f},
                                          {-0.005f, 0, -0.005f}}};

}  // namespace

CoverShot::ShotArea CoverShot::CropOf(int width, int height) {
  const float w = float(width), h = float(height);
  // A 1024 x 768 picture gives a shot width of 542, which fits, and x = (1024 - 542) / 2 = 241. A
  // 500 x 1000 picture would need about 706, so it keeps its width of 500 and a height of about
  // 708.
  const float shotWidth = h / kShotHeight * kShotWidth;
  if (shotWidth <= w) return {(w - shotWidth) * 0.5f, 0, shotWidth, h};
  // Too narrow for the whole height: the full width, and as much height as the proportion allows.
  const float shotHeight = w * kShotHeight / kShotWidth;
  return {0, (h - shotHeight) * 0.5f, w, shotHeight};
}

std::shared_ptr<Texture> CoverShot::CaptureScreen(Camera& camera, int width, int height) {
  const std::shared_ptr<Texture> whole = camera.Capture(width, height);
  if (!whole) return nullptr;
  const ShotArea crop = CropOf(width, height);
  // The casts drop the fractions. Both start and size are rounded down, so the area cannot reach
  // past the picture's edge.
  const PixelRect area{int(crop.x), int(crop.y), int(crop.width), int(crop.height)};
  return Texture::Create(nuvo::Crop(whole->StraightPixels(), area));
}

std::string CoverShot::FileName(int shot) { return fmt::format("CoverShootPhoto_{}", shot); }

// ---- The camera

void CoverShootCameraAni::OnRegister() { cameraResetSignal->Listen(this, &CoverShootCameraAni::cameraReset); }

void CoverShootCameraAni::OnUnRegister() { StopRoutine("showCameraAni"); }

void CoverShootCameraAni::cameraReset(int shot) {
  timer = shot;
  StopRoutine("showCameraAni");
  // Both routines move this node, so both are stopped before a new move begins; otherwise an old
  // one could go on setting targets.
  StopRoutine("MoveCamera");
  Run(MoveCamera(), "MoveCamera");
}

void CoverShootCameraAni::StandAt(int shot) {
  // Positions and angles are separate lists, so the index must fit both. Otherwise the camera
  // stays where it is.
  if (shot < 0 || size_t(shot) >= mCameraPos.size() || size_t(shot) >= mCameraAngel.size()) return;
  GetNode().SetLocalPosition(mCameraPos[size_t(shot)]);
  GetNode().SetLocalEuler(mCameraAngel[size_t(shot)]);
}

void CoverShootCameraAni::SetCanShowCameraAni(bool show) {
  mCanShowCameraAni = show;
  if (!show) return StopRoutine("showCameraAni");
  StopRoutine("MoveCamera");
  Run(showCameraAni(), "showCameraAni");
}

Routine CoverShootCameraAni::MoveCamera() {
  // Shot 0 has no move: the camera is taken to be in place already and goes straight to the drift.
  // A number beyond the lists is logged and also ends in the drift, from wherever the camera
  // stands.
  if (timer > 0 && size_t(timer) < mCameraPos.size() && size_t(timer) < mCameraAngel.size()) {
    MoveTo(GetNode(), mCameraPos[size_t(timer)], kMoveSeconds);
    RotateTo(GetNode(), Space::World, mCameraAngel[size_t(timer)], kMoveSeconds);
    co_await Seconds(kMoveSeconds);
  } else if (timer > 0) {
    Log::Error("The cover shoot has no vantage point {}", timer);
  }
  // This call stops the MoveCamera routine, which is the one running here, so it has to stay the
  // last step.
  SetCanShowCameraAni(true);
}

Routine CoverShootCameraAni::showCameraAni() {
  while (mCanShowCameraAni) {
    for (const Vec3& leg : kDriftLegs) {
      // Read afresh for each leg, because the offsets are relative to where the last leg ended.
      const Vec3 from = GetNode().Position();
      for (const auto [axis, offset] : {std::pair{Axis::X, leg.x}, {Axis::Y, leg.y}, {Axis::Z, leg.z}}) {
        const float start = axis == Axis::X ? from.x : axis == Axis::Y ? from.y : from.z;
        if (offset != 0) MoveAxisTo(GetNode(), Space::World, axis, start + offset, kLegSeconds);
      }
      co_await Seconds(kLegSeconds);
    }
  }
}

// ---- The shutter

void GameCameraPhotoButtonView::OnRegister() {
  mClickTime = 0;
  cameraResetSignal->Dispatch(0);
  // The scale that a released press goes back to.
  recordScale = GetNode().LocalScale();
}

void GameCameraPhotoButtonView::Start() {
  GameView::Start();
  ScaleTo(GetNode(), Vec3(1), 1, Ease::OutElastic).OnComplete([node = Ref<Node>(GetNode())] {
    ScaleTo(node, Vec3(1.1f), 1).PingPong();
  });
}

void GameCameraPhotoButtonView::OnPointerDown(const PointerEvent&) {
  if (useScale) GetNode().SetLocalScale(scaleTo);
}

void GameCameraPhotoButtonView::OnPointerUp(const PointerEvent&) {
  if (useScale) GetNode().SetLocalScale(recordScale);
}

void GameCameraPhotoButtonView::OnPointerClick(const PointerEvent&) {
  if (isCameraing) return;
  soundManager->PlaySound(CustomSoundMapping::Map().CommonScreenShot, SoundLayer::Main, false);
  Run(Capture(), "Capture");
}

Routine GameCameraPhotoButtonView::Capture() {
  // Set before the first wait and cleared about 1.1 seconds later. Clicks in between are ignored,
  // so one press cannot take two shots.
  isCameraing = true;
  Camera* camera = Camera::Main();
  if (camera)
    if (const Ref<CoverShootCameraAni> drift = camera->Get<CoverShootCameraAni>()) drift->SetCanShowCameraAni(false);

  const int cover = int(gameData->CurSelectCoverIndex());
  if (mPhotoBG) {
    // The frame has to be on before the camera draws and goes off again after it, with no wait in
    // between.
    mPhotoBG->SetActive(true);
    const Ref<Image> frame = mPhotoBG->GetInChildren<Image>();
    if (frame && cover >= 0 && size_t(cover) < mCoverSprs.size()) frame->sprite = mCoverSprs[size_t(cover)];
  }
  const int shot = mClickTime;
  const std::shared_ptr<Texture> picture =
      camera ? CoverShot::CaptureScreen(*camera, Screen::Width(), Screen::Height()) : nullptr;
  // Without a camera or a picture the path is empty and the sprite null, but the shot still
  // counts, so the shoot can reach its end.
  const std::string path = picture ? PhotoFiles::KeepPicture(*picture, CoverShot::FileName(shot)) : "";
  gameData->SetCurSelectPhotoIndex(PhotoIndex(shot));
  gameData->setCoverPhotoAttribute(PhotoIndex(shot), picture ? Sprite::Create(picture) : nullptr, path);

  if (mPhotoBG) mPhotoBG->SetActive(false);
  mClickTime += 1;
  hideUISplashScreenSignal->Dispatch(0.1f);
  co_await Seconds(0.1f);
  co_await Seconds(1);
  isCameraing = false;
  // With a limit of 3, the counts 1 and 2 send the camera to the vantage points with those
  // indices. The count 3 goes on to the popup.
  if (mClickTime <= ClickTimeLimit - 1) co_return cameraResetSignal->Dispatch(mClickTime);
  mClickTime = 0;
  modalityManager->Add(MakeModal(targetTemplatePath), true, false);
  GetNode().SetActive(false);  // The last step: this ends the routine.
}

NUVO_COMPONENT(CoverShootCameraAni, mCameraPos, mCameraAngel);
NUVO_COMPONENT(GameCameraPhotoButtonView, mPhotoBG, mCoverSprs, targetTemplatePath, useScale, scaleTo);

}  // namespace nuvo
