#pragma once

#include <memory>
#include <string>

#include "minigames/stage/photo/PhotoSignals.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameData;
class LiveCamera;
class RawImage;
class Texture;
struct NuvoAssetData;
struct RequestAssetIconSignal;
struct ResultAssetIconSignal;

namespace PhotoBackground {

/// The window of a texture that fills a panel of that size, centred and in the texture's proportions.
Rect FitTexture(Vec2 texture, float imageWidth, float imageHeight);
/// The size of the canvas that holds the node, once the canvas has taken the screen's proportions; else nothing.
std::optional<Vec2> AdaptedCanvasSize(const Node& node);

}  // namespace PhotoBackground

/// One of the three panels of the studio's picture carousel. Swipes move all three by a panel's width; one that leaves
/// one end comes back at the other with the picture three places further round the ring.
class GamePhotoBgImageView : public GameView {
 public:
  PhotoBgType selfBgType = PhotoBgType::ImageBg;
  /// Set in the scene to 0, 1 and 2 from the left; afterwards the index of the panel's picture in the ring.
  int selfBgIndex = 0;

  /// A panel's width, and how far a swipe or a panel beyond the ring's end must go: all in canvas units.
  float ImageWidth() const { return imageWidth; }
  float SwipeThreshold() const { return 0.3f * imageWidth; }
  bool IsAdapting() const { return isAdapting; }

  /// The scene's signals come here.
  void InitBgImageEvent(PhotoBgType type, bool reorder);
  void OnPosMoveEvent(Vec3 delta, bool end);
  void ResultDownloadImage(const std::shared_ptr<NuvoAssetData>& record);

  void Update() override;

 private:
  void OnRegister() override;
  /// Answers whether the canvas has taken its shape and the panel its place.
  bool InitImageScale();
  void ChangeImageBgByIndex();
  void InitShowTexUv();
  void CorrectPos(float shift);
  void Settle();
  void SetY(float y);

  float imageWidth = 1366, imageHeight = 768;
  Vec3 targetMovePos{0}, recordPos{0};
  bool isSelfType = false, isAdapting = false, initImageScale = false, IsChangingTexture = false;
  int isChangeTex = 0, moveDir = 0;
  Vec2 canvasSize_{0};
  Ref<RawImage> rawImage_;

  Inject<GameData> gameData{this};
  Inject<PhotoInitBgImageByTypeSignal> initBgSignal{this};
  Inject<PhotoStudioBgImageMoveSignal> moveSignal{this};
  Inject<RequestAssetIconSignal> requestIconSignal{this};
  Inject<ResultAssetIconSignal> resultIconSignal{this};
};

/// A live picture from one of the device's cameras behind the dolls. One camera runs at a time, shared by the panels.
/// Without a camera of its facing, the panel shows `noCameraSign` instead, and `waitingSign` until the first picture.
class GamePhotoRealBgImageView : public GameView {
 public:
  PhotoBgType selfBgType = PhotoBgType::RealBg_BackCamera;
  Ref<Node> noCameraSign, waitingSign;

  const std::string& DeviceName() const { return webCamDeviceName; }
  /// The running camera of all panels, or null.
  static LiveCamera* RunningCamera();

  void InitBgImageEvent(PhotoBgType type, bool reorder);
  void Update() override;

 private:
  void OnRegister() override;
  void OnDestroy() override;
  void PrepareWebCamTexture();
  bool InitImageScale();
  void ApplyOrientation();

  std::string webCamDeviceName;
  float imageWidth = 1366, imageHeight = 768;
  Vec2 tempWebCamSize{0};
  bool webCamScaled = false, isAdapting = false, isSelfType = false, initImageScale = false;
  int selfOrientation = 0;
  Vec2 canvasSize_{0};
  Ref<RawImage> rawImage_;

  Inject<PhotoInitBgImageByTypeSignal> initBgSignal{this};
};

}  // namespace nuvo
