#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Pixels.h"
#include "engine/ui/PointerEvents.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class Camera;
class GameData;
class GamePluginManager;
class IModalityManager;
class SoundManager;
class Texture;
struct CameraResetSignal;
struct HideUISplashScreenSignal;
struct Sprite;

namespace CoverShot {

/// The part of a W x H picture that a shot keeps: the full height and a centred width in the proportion 542 : 768,
/// or, in a window narrower than that, the full width and a centred height.
struct ShotArea {
  float x = 0, y = 0, width = 0, height = 0;
};
ShotArea CropOf(int width, int height);
/// Draws the camera once at that size and keeps the crop. Null without a picture.
std::shared_ptr<Texture> CaptureScreen(Camera& camera, int width, int height);
/// The name of shot n's file, before the path function adds ".png".
std::string FileName(int shot);

}  // namespace CoverShot

/// The slow drift of the cover shoot's camera between shots, and its moves to the next vantage point.
class CoverShootCameraAni : public GameView {
 public:
  /// Where the camera stands, in the world, for each shot.
  std::vector<Vec3> mCameraPos, mCameraAngel;

  bool CanShowCameraAni() const { return mCanShowCameraAni; }
  /// Clearing it stops the drift; setting it stops a move and starts the drift.
  void SetCanShowCameraAni(bool show);
  void cameraReset(int shot);
  /// Puts the camera at once where that shot is taken, if there is such a vantage point.
  void StandAt(int shot);

 private:
  void OnRegister() override;
  void OnUnRegister() override;
  Routine MoveCamera();
  Routine showCameraAni();

  Inject<CameraResetSignal> cameraResetSignal{this};
  bool mCanShowCameraAni = false;
  int timer = 0;
};

/// The shutter: three shots, each framed by the chosen cover, then the popup that chooses the best.
class GameCameraPhotoButtonView : public GameView, public PressHandler, public ClickHandler {
 public:
  static constexpr int ClickTimeLimit = 3;

  Ref<Node> mPhotoBG;
  /// The frame of each cover, by its index.
  std::vector<std::shared_ptr<Sprite>> mCoverSprs;
  std::string targetTemplatePath = "UIPrefabs/Photo/CoverShoot_Photo_Prefab";
  bool useScale = true;
  Vec3 scaleTo{1.1f};

  bool IsCameraing() const { return isCameraing; }
  int ShotsTaken() const { return mClickTime; }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

 private:
  void OnRegister() override;
  void Start() override;
  Routine Capture();

  Inject<SoundManager> soundManager{this};
  Inject<IModalityManager> modalityManager{this};
  Inject<GamePluginManager> gamePluginManager{this};
  Inject<GameData> gameData{this};
  Inject<HideUISplashScreenSignal> hideUISplashScreenSignal{this};
  Inject<CameraResetSignal> cameraResetSignal{this};
  Vec3 recordScale{1};
  int mClickTime = 0;
  bool isCameraing = false;
};

}  // namespace nuvo
