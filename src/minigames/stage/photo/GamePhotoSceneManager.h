#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/stage/photo/PhotoSignals.h"
#include "presentation/views/GameView.h"
#include "presentation/widgets/GameButtonID.h"

namespace nuvo {

class Camera;
class GameBoyCharacterController;
class GameBoyPlayerDressController;
class GameCharacterController;
class GameData;
class GameLoadLevelButtonView;
class GameMainController;
class GamePlayerDressController;
class GamePluginManager;
class GameRecordStateModel;
class IModalityManager;
class ItemConfigModel;
class NVCharacterAnimation;
class ParticleSystem;
class SoundManager;
struct Clip;
struct DragGesture;
struct GameCommonIdButtonSignal;
struct GameDelayLoadLevelSignal;
struct PinchGesture;
struct PinchGestureSignal;
struct ResultAssetIconSignal;
struct SwipeGesture;
struct SwipeGestureSignal;
struct TwoFingerDragGestureSignal;

/// The photo studio: poses the girl, and the boy if the player asks for him, before a backdrop, turns her with two
/// fingers, zooms with a pinch, fires effects and opens the snapshot.
class GamePhotoSceneManager : public GameView {
 public:
  static constexpr const char* kBoyName = "boyCharacter";
  static constexpr const char* kSnapshotPopup = "UIPrefabs/Photo/PhotoStudio_Photo_Prefab";

  /// At least two, so that no effect plays twice in a row.
  std::vector<Ref<ParticleSystem>> photoParticleEffects;
  std::vector<std::shared_ptr<Clip>> characterClips;
  Ref<Node> oneFingerDragTip, TwoFingerDragTip, pinchTip, bgTip;
  Ref<GameLoadLevelButtonView> gameLoadButton;

  /// The next-scene button leads to the school only until it has been used once.
  void ChangeNextSceneId();
  void CreateBoyCharacter();
  /// Which index the last effect had.
  int LastEffect() const { return mLastRandom; }
  PhotoBgType CurrentCameraType() const { return mCurPhotoType; }

 private:
  void OnRegister() override;
  void Start() override;
  void OnUnRegister() override;

  Routine InitCharacter();
  Routine ShowBoyWhenDressed();
  void ProcessButtonClicks(GameButtonID button);
  void ProcessBgStatus(PhotoBgType type, bool reorder);
  void ResultPickImageFromAlbum(const std::shared_ptr<NuvoAssetData>& record);
  void ChangeCharacter(const std::string& mode);
  void ProcessSwipe(const SwipeGesture& gesture);
  void ProcessTwoFingerDrag(const DragGesture& gesture);
  void ProcessPinch(const PinchGesture& gesture);
  void PlayEffect();

  std::vector<Ref<Node>> Tips() const { return {oneFingerDragTip, TwoFingerDragTip, pinchTip, bgTip}; }
  bool IsTipFinished(const Node& tip) const;
  void InitGestureTips();
  void ProcessGestureTips(const Ref<Node>& tip);
  void MoveGestureTips();

  Inject<GamePlayerDressController> dressController{this};
  Inject<GameBoyPlayerDressController> boyDressController{this};
  Inject<GameMainController> mainController{this};
  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<ItemConfigModel> itemConfigModel{this};
  Inject<SoundManager> soundManager{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<IModalityManager> modalityManager{this};
  Inject<GameDelayLoadLevelSignal> delayLoadLevelSignal{this};
  Inject<GameCommonIdButtonSignal> idButtonSignal{this};
  Inject<SwipeGestureSignal> swipeGestureSignal{this};
  Inject<TwoFingerDragGestureSignal> twoFingerDragGestureSignal{this};
  Inject<PinchGestureSignal> pinchGestureSignal{this};
  Inject<ResultPickImageByAlbumSignal> resultPickImageSignal{this};
  Inject<ChangeCharacterSignal> changeCharacterSignal{this};
  Inject<ResultAssetIconSignal> resultAssetIconSignal{this};
  Inject<PhotoInitBgImageByTypeSignal> initBgImageSignal{this};
  Inject<PhotoStudioBgImageMoveSignal> bgImageMoveSignal{this};
  Inject<RequestPickImageByAlbumSignal> requestPickImageSignal{this};

  bool mIsBackCamera = true;
  PhotoBgType mCurPhotoType = PhotoBgType::RealBg_BackCamera;
  int initImageBgNum = 0;
  int mLastRandom = 0;
  bool isUGUITouched = false;
  bool isBoyWanted_ = false;
  Vec3 girlScale_{1};
  /// Where the girl and her root stood when the studio took her; she goes back there at the end.
  Vec3 girlFoundAt_{0}, girlRootFoundAt_{0};

  Ref<Camera> mainCamera_;
  Ref<GameCharacterController> girl_;
  Ref<GameBoyCharacterController> boy_;
  Ref<NVCharacterAnimation> animation_;
  Ref<Node> switchToCameraButton_, changeCameraButton_, switchToImageButton_, pickImageButton_;
};

}  // namespace nuvo
