/*
 * Fills the space behind the dolls with either three sliding picture panels or a live camera. Both
 * kinds of panel hear the same signal, and each compares the requested type with its own to move
 * into view or out of sight. Their updates do nothing until the canvas has the screen's
 * proportions. A picture panel then slides after a finished swipe, wraps round at the ends and
 * asks for its next picture by signal. The camera panels share one running camera, which a panel
 * of the chosen kind restarts and the switch to pictures stops.
 */
#include "minigames/stage/photo/PhotoBackgrounds.h"

#include <algorithm>
#include <cmath>

#include "characters/assets/ItemAssetSignals.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/platform/LiveCamera.h"
#include "engine/render/Pixels.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/platform/GamePluginManager.h"
#include "game/registry/GameData.h"

namespace nuvo {

namespace {

// Panels are hidden by height and not deactivated, so they still update and receive signals. On a
// canvas 768 high, a panel centred at 1000 has its lower edge at 616, well above the canvas top at
// 384.
constexpr float kHiddenY = 1000;
constexpr int kCameraFramesPerSecond = 12;
/// The desktop's window is always held as a phone is in landscape with its top to the left.
constexpr int kLandscapeLeft = 3;

/// The one camera that runs, whichever panel started it.
struct SharedLiveCamera {
  std::unique_ptr<LiveCamera> camera;

  void Destroy() {
    if (camera) camera->Stop();
    camera.reset();
  }
};

SharedLiveCamera& Shared() { return Service<SharedLiveCamera>(); }

// The second addition brings negative remainders into range: -1 of 3 gives 2. An empty ring gives
// 0, which is then no valid index.
int Wrap(int index, int count) { return count <= 0 ? 0 : ((index % count) + count) % count; }

}  // namespace

Rect PhotoBackground::FitTexture(Vec2 texture, float imageWidth, float imageHeight) {
  return CentredCrop(texture, {imageWidth, imageHeight});
}

std::optional<Vec2> PhotoBackground::AdaptedCanvasSize(const Node& node) {
  const Ref<Canvas> canvas = Canvas::Of(node);
  if (!canvas || !canvas->GetNode().RectOrNull()) return std::nullopt;
  const Vec2 size = canvas->GetNode().RectOrNull()->Size();
  // The width test comes first because the next term divides by it. A canvas of 1366 by 768 on a
  // 1920 by 1080 screen passes: the ratios 0.5622 and 0.5625 differ by less than 0.001.
  if (size.x <= 0 || std::abs(size.y / size.x - float(Screen::Height()) / float(Screen::Width())) > 0.001f)
    return std::nullopt;
  return size;
}

// ---- The carousel

void GamePhotoBgImageView::OnRegister() {
  rawImage_ = Get<RawImage>();
  if (rawImage_) rawImage_->color = Color::White();
  initBgSignal->Listen(this, &GamePhotoBgImageView::InitBgImageEvent);
  moveSignal->Listen(this, &GamePhotoBgImageView::OnPosMoveEvent);
  resultIconSignal->Listen(this, &GamePhotoBgImageView::ResultDownloadImage);
}

bool GamePhotoBgImageView::InitImageScale() {
  const std::optional<Vec2> canvas = PhotoBackground::AdaptedCanvasSize(GetNode());
  if (!canvas) return false;
  if (initImageScale && *canvas == canvasSize_) return true;
  // A panel keeps its slot in the ring when the window changes its size.
  const float slot = initImageScale ? std::round(recordPos.x / imageWidth) : float(selfBgIndex - 1);
  canvasSize_ = *canvas;
  imageWidth = canvas->x;
  RectTransform& rect = GetNode().GetRect();
  rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect.SetSize(*canvas);
  imageHeight = rect.Size().y;
  const Vec3 place(imageWidth * slot, isSelfType ? 0 : kHiddenY, 0);
  GetNode().SetLocalPosition(place);
  recordPos = targetMovePos = place;
  isAdapting = false;
  if (place.x == 0 && !initImageScale) gameData->PhotoStudioCenterImageIndex = selfBgIndex;
  initImageScale = true;
  // A picture that arrived before this layout was cropped for other dimensions, so it is cropped
  // again.
  InitShowTexUv();
  return true;
}

void GamePhotoBgImageView::SetY(float y) {
  const Vec3 position = GetNode().LocalPosition();
  GetNode().SetLocalPosition({position.x, y, position.z});
}

void GamePhotoBgImageView::InitBgImageEvent(PhotoBgType type, bool reorder) {
  isSelfType = type == selfBgType;
  SetY(isSelfType ? 0 : kHiddenY);
  if (!isSelfType) return;
  if (reorder) {
    // The clamp turns the panel's place into its side of the centre: -1366 becomes -1, 0 stays 0
    // and 1366 becomes 1. With centre picture 0 in a ring of five, the left panel gets -1, which
    // wraps to 4.
    const int order = std::clamp(int(GetNode().LocalPosition().x), -1, 1);
    Log::Warning("order {}", order);
    const int count = int(gameData->listPhotoImageData.size());
    selfBgIndex = gameData->PhotoStudioCenterImageIndex + order;
    if (selfBgIndex < 0) selfBgIndex = count - 1;
    if (selfBgIndex >= count) selfBgIndex = 0;
  }
  ChangeImageBgByIndex();
}

void GamePhotoBgImageView::ChangeImageBgByIndex() {
  const auto& ring = gameData->listPhotoImageData;
  const int count = int(ring.size());
  // A panel that wrapped from right to left goes three pictures back, one that wrapped the other
  // way three forward, and a plain reload keeps its index. In a ring of seven, 2 becomes -1 and
  // then 6, while 0 becomes 3.
  selfBgIndex -= 3 * isChangeTex;
  if (selfBgIndex < 0) selfBgIndex += count;
  if (selfBgIndex >= count) selfBgIndex -= count;
  // A ring of fewer than three pictures can still point outside; such a panel keeps what it shows.
  if (selfBgIndex < 0 || selfBgIndex >= count || !ring[size_t(selfBgIndex)]) {
    Log::Warning("There is no picture {} of {} for {}", selfBgIndex, count, GetNode().name);
    selfBgIndex = Wrap(selfBgIndex, count);
    return;
  }
  const std::shared_ptr<NuvoAssetData>& record = ring[size_t(selfBgIndex)];
  // The node's name serves as the return address: the answer reaches every panel, and each drops
  // records that bear another name. The panels therefore need distinct names.
  record->targetCharacterName = GetNode().name;
  IsChangingTexture = true;
  requestIconSignal->Dispatch(record);
}

void GamePhotoBgImageView::ResultDownloadImage(const std::shared_ptr<NuvoAssetData>& record) {
  if (!record || record->targetCharacterName != GetNode().name) return;
  const std::shared_ptr<Texture> picture = record->targetIcons.empty() ? nullptr : record->targetIcons.front();
  // An answer without a picture leaves the old one on show, but still ends the change.
  if (picture && rawImage_) {
    rawImage_->texture = picture;
    InitShowTexUv();
  }
  IsChangingTexture = false;
}

void GamePhotoBgImageView::InitShowTexUv() {
  if (!rawImage_ || !rawImage_->texture) return;
  rawImage_->uvRect = PhotoBackground::FitTexture(rawImage_->texture->Size(), imageWidth, imageHeight);
}

void GamePhotoBgImageView::OnPosMoveEvent(Vec3 delta, bool end) {
  if (!end) return;
  Resources::UnloadUnused();
  isAdapting = true;
  // With a width of 1366 the threshold is 409.8: an offset of 410 sends the panel one width on,
  // while one of 400 lets it return to its resting place.
  if (std::abs(delta.x) > SwipeThreshold()) {
    moveDir = delta.x > 0 ? 1 : -1;
    targetMovePos = recordPos + Vec3(imageWidth * float(moveDir), 0, 0);
    recordPos = targetMovePos;
  } else {
    targetMovePos = recordPos;
  }
}

// Position, target and resting place shift together, so the distance left to slide stays the same
// and the motion goes on unbroken after a wrap.
void GamePhotoBgImageView::CorrectPos(float shift) {
  const Vec3 by(shift, 0, 0);
  GetNode().SetLocalPosition(GetNode().LocalPosition() + by);
  targetMovePos += by;
  recordPos += by;
}

void GamePhotoBgImageView::Update() {
  if (!InitImageScale() || !isAdapting) return;
  const float x = GetNode().LocalPosition().x, margin = SwipeThreshold();
  // A panel going from 1366 to 2732 wraps once it passes 1775.8. Minus three widths its target is
  // -1366, so it slides in from the left. Clearing moveDir keeps it from wrapping again in the
  // same swipe, and isChangeTex is set just for the one call, so that later reloads do not shift
  // the index.
  if (moveDir > 0 && x > imageWidth + margin) {
    CorrectPos(-3 * imageWidth);
    moveDir = 0;
    isChangeTex = 1;
    ChangeImageBgByIndex();
    isChangeTex = 0;
  } else if (moveDir < 0 && x < -margin - imageWidth) {
    CorrectPos(3 * imageWidth);
    moveDir = 0;
    isChangeTex = -1;
    ChangeImageBgByIndex();
    isChangeTex = 0;
  }
  const Vec3 position = GetNode().LocalPosition();
  if (std::abs(std::abs(position.x) - std::abs(targetMovePos.x)) >= 1) {
    // Each frame covers a share of the remaining way: a sixth at 60 frames per second. The clamp
    // stops a frame longer than 0.1 seconds from overshooting the target.
    const float step = std::clamp(Time::Delta() * 10, 0.f, 1.f);
    GetNode().SetLocalPosition({position.x + (targetMovePos.x - position.x) * step, position.y, position.z});
    return;
  }
  Settle();
}

// Jumps the last fraction of a unit. The panel that comes to rest at zero publishes its index as
// the centre, from which a later reorder counts its neighbours.
void GamePhotoBgImageView::Settle() {
  isAdapting = false;
  const Vec3 position = GetNode().LocalPosition();
  GetNode().SetLocalPosition({targetMovePos.x, position.y, position.z});
  recordPos.x = targetMovePos.x;
  if (targetMovePos.x == 0) gameData->PhotoStudioCenterImageIndex = selfBgIndex;
}

// ---- The live camera

LiveCamera* GamePhotoRealBgImageView::RunningCamera() { return Shared().camera.get(); }

void GamePhotoRealBgImageView::OnRegister() {
  rawImage_ = Get<RawImage>();
  if (rawImage_) rawImage_->color = Color::White();
  initBgSignal->Listen(this, &GamePhotoRealBgImageView::InitBgImageEvent);
  const bool wantsFront = selfBgType == PhotoBgType::RealBg_FrontCamera;
  // The last device with the wanted facing wins. If there is none the name stays empty, which
  // later prevents a camera start and brings up the sign for a missing camera.
  for (const CameraDevice& device : CameraDevices())
    if (device.isFrontFacing == wantsFront) webCamDeviceName = device.name;
  if (noCameraSign) noCameraSign->SetActive(false);
  if (waitingSign) waitingSign->SetActive(false);
}

void GamePhotoRealBgImageView::OnDestroy() {
  // Compares pictures so that a panel showing something else leaves the shared camera running when
  // it goes.
  if (rawImage_ && Shared().camera && rawImage_->texture == Shared().camera->Picture()) Shared().Destroy();
  GameView::OnDestroy();
}

void GamePhotoRealBgImageView::PrepareWebCamTexture() {
  // A camera that exists is never replaced here, so the caller must destroy the old one first to
  // change devices.
  if (webCamDeviceName.empty() || Shared().camera) return;
  IVec2 size = Screen::Size();
  // A screen of 1920 by 1080 asks for 960 by 540; one up to 1024 wide asks for its full size.
  if (Screen::Width() > 1024) size = IVec2(int(float(size.x) * 0.5f), int(float(size.y) * 0.5f));
  Shared().camera = std::make_unique<LiveCamera>(webCamDeviceName, size, kCameraFramesPerSecond);
  tempWebCamSize = Vec2(0);
  webCamScaled = false;
}

void GamePhotoRealBgImageView::InitBgImageEvent(PhotoBgType type, bool reorder) {
  isSelfType = type == selfBgType;
  const Vec3 position = GetNode().LocalPosition();
  GetNode().SetLocalPosition({position.x, isSelfType ? 0 : kHiddenY, position.z});
  if (isSelfType) {
    isAdapting = true;
    Shared().Destroy();
    PrepareWebCamTexture();
    if (LiveCamera* camera = RunningCamera()) camera->Play();
    if (rawImage_) rawImage_->texture = nullptr;
    if (noCameraSign) noCameraSign->SetActive(webCamDeviceName.empty());
    if (waitingSign) waitingSign->SetActive(!webCamDeviceName.empty());
    return;
  }
  // The unchosen panel stops the camera just for the switch to pictures. On a change between front
  // and back it must not, since the chosen panel may already have started the new camera during
  // the same signal.
  if (type == PhotoBgType::ImageBg) Shared().Destroy();
  isAdapting = false;
  if (noCameraSign) noCameraSign->SetActive(false);
  if (waitingSign) waitingSign->SetActive(false);
}

bool GamePhotoRealBgImageView::InitImageScale() {
  const std::optional<Vec2> canvas = PhotoBackground::AdaptedCanvasSize(GetNode());
  if (!canvas) return false;
  if (initImageScale && *canvas == canvasSize_) return true;
  canvasSize_ = *canvas;
  imageWidth = canvas->x;
  imageHeight = canvas->y;
  RectTransform& rect = GetNode().GetRect();
  rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  // The panel reaches two units beyond the canvas on each side. Clearing webCamScaled below makes
  // a running picture fit the new size.
  rect.SetSize(*canvas + Vec2(4));
  initImageScale = true;
  webCamScaled = false;
  return true;
}

void GamePhotoRealBgImageView::ApplyOrientation() {
  // The orientation starts at 0, so the scale is set on the first pass and left alone afterwards.
  if (selfOrientation == kLandscapeLeft) return;
  selfOrientation = kLandscapeLeft;
  const Vec3 scale = GetNode().LocalScale();
  if (selfBgType == PhotoBgType::RealBg_FrontCamera) {
    GetNode().SetLocalScale(
        {GamePluginManager::FrontCamScaleXReverse(), GamePluginManager::FrontCamScaleYReverse(), scale.z});
  } else {
    GetNode().SetLocalScale(
        {GamePluginManager::BackCamScaleXReverse(), -GamePluginManager::BackCamScaleYReverse(), scale.z});
  }
}

void GamePhotoRealBgImageView::Update() {
  if (!InitImageScale() || !isAdapting) return;
  ApplyOrientation();
  LiveCamera* camera = RunningCamera();
  // The running camera may belong to the panel with the other facing, so its device name must
  // match before its picture is taken.
  if (!camera || camera->DeviceName() != webCamDeviceName) return;
  camera->Update();
  const std::shared_ptr<Texture>& picture = camera->Picture();
  if (!picture || !rawImage_) return;
  if (waitingSign) waitingSign->SetActive(false);
  rawImage_->texture = picture;
  // The fit waits for a size that holds for two frames in a row.
  if (picture->Size() != tempWebCamSize) {
    // The stored size starts at zero, so the first picture is just measured, the second is cropped
    // if its size is the same, and later ones skip the crop until the size changes.
    tempWebCamSize = picture->Size();
    webCamScaled = false;
  } else if (!webCamScaled) {
    rawImage_->uvRect = PhotoBackground::FitTexture(picture->Size(), imageWidth, imageHeight);
    webCamScaled = true;
  }
}

NUVO_COMPONENT(GamePhotoBgImageView, selfBgType, selfBgIndex);
NUVO_COMPONENT(GamePhotoRealBgImageView, selfBgType, noCameraSign, waitingSign);

}  // namespace nuvo
