#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Gestures.h"
#include "game/widgets/AppClosedReportingView.h"
#include "presentation/scenes/GameSceneId.h"

namespace nuvo {

class Camera;
class CharacterController;
class GameData;
class GameMainController;
class GameRecordStateModel;
class ISceneAnimationData;
class NVCharacterAnimation;
class SoundManager;
struct Clip;
struct CreateUICategoryItemsSignal;
struct CreateUICategorySignal;
struct DragGestureSignal;
struct DressAniPlaySignal;
struct GameDelayLoadLevelSignal;
struct GiftGoldMoveFinishSignal;
struct NuvoUICategoryData;
struct NVAnimationData;
struct PinchGestureSignal;
struct TapGestureSignal;

/// A boutique: a doll on a podium beside the item panel. A pinch zooms, a drag turns or raises the doll, and a tap on
/// something that it wears opens that category.
class DressupSceneManager : public AppClosedReportingView {
 public:
  /// Clips that the doll has only in this scene.
  std::vector<std::shared_ptr<Clip>> characterClips;
  Ref<Node> nextButton;

  void Start() override;

 protected:
  /// The camera's places, local to its rig. Its depth stays between these two.
  static constexpr Vec3 kCameraFar{-1.44f, 15.81f, 37.25f}, kCameraNear{0, 15.81f, 21.2f};

  DressupSceneManager(GameSceneId sceneId, Vec3 cameraStart) : mSceneId_(sceneId), mCameraFarPos_(cameraStart) {}

  virtual Ref<CharacterController> CreateCharacter() = 0;
  virtual std::shared_ptr<ISceneAnimationData> MakeChooser() const = 0;
  /// What the doll does when something of that category is put on; null for nothing.
  virtual const NVAnimationData* ChooseReaction(const std::string& category) = 0;
  virtual void OnFirstEntry() {}

  void OnRegister() override;
  /// Saves the outfit and puts the doll back as it was. The scene may end before there is one.
  void OnUnRegister() override;
  void Play(const NVAnimationData& clip);

  Ref<CharacterController> characterController;

  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};

 private:
  /// A drag that began on the doll.
  struct Grab {
    bool turns;
    /// For raising it: the world depth at which it was taken, how far above its feet, and how far it may go.
    float depth, height, lowest, highest;
  };

  Routine InitCharacter();
  void OnDressupItemsCreateEvent(const NuvoUICategoryData& category);
  void PlayDressAni(const std::string& category);
  void ReleaseCharacter();

  void ProcessPinchGesture(const PinchGesture& pinch);
  void ProcessDragGesture(const DragGesture& drag);
  void ProcessTapGesture(const TapGesture& tap);
  std::optional<Grab> GrabAt(const DragGesture& drag) const;
  Ref<Node> WornMeshAt(Vec2 screenPoint) const;

  GameSceneId mSceneId_;
  Vec3 mCameraFarPos_;
  Ref<Camera> mMainCamera_;
  Ref<Node> mCharacterTrans_, mSceneRootTrans_, mBgTextureTrans_;
  Vec3 mRecordScale_{1};
  Ref<NVCharacterAnimation> animationController_;
  /// Empty until the player opens one.
  std::string openCategory_;
  std::optional<Grab> grab_;
  bool isInterfaceTouched_ = false;

  Inject<GameMainController> mainController{this};
  Inject<SoundManager> soundManager{this};
  Inject<TapGestureSignal> tapSignal{this};
  Inject<DragGestureSignal> dragSignal{this};
  Inject<PinchGestureSignal> pinchSignal{this};
  Inject<CreateUICategorySignal> createCategorySignal{this};
  Inject<CreateUICategoryItemsSignal> createItemsSignal{this};
  Inject<GameDelayLoadLevelSignal> delayLoadSignal{this};
  Inject<DressAniPlaySignal> dressAniPlaySignal{this};
  Inject<GiftGoldMoveFinishSignal> giftFinishedSignal{this};
};

}  // namespace nuvo
