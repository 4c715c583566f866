#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/registry/CharacterTypes.h"
#include "game/widgets/AppClosedReportingView.h"
#include "presentation/scenes/GameSceneId.h"

namespace nuvo {

class ClipPlayer;
class GameBoyCharacterController;
class GameBoyPlayerDressController;
class GameCharacterController;
class GameData;
class GameLoadLevelButtonView;
class GameMainController;
class GamePlayerDressController;
class GamePluginManager;
class GameRecordStateModel;
class Label;
class NVCharacterAnimation;
class SoundManager;
struct Sprite;
class SpriteRenderer;
struct Clip;
struct DragGesture;
struct DragGestureSignal;
struct GameCommonNameButtonSignal;
struct GameDelayLoadLevelSignal;
struct GameRequestGiftSignal;
struct GenerateStarSingal;
struct GiftGoldMoveFinishSignal;
struct NVAnimationData;
struct PlayModelAnimationSignal;
struct RestaurantAnimationData;
struct TapGesture;
struct TapGestureSignal;

/// Where the camera, the boy, his stool, the bubbles and the hearts go at each of the five places, in the scene's
/// metres and degrees. `CameraPostion` holds x, the turn about the vertical axis and z.
struct SchoolPoses {
  std::vector<Vec3> CameraPostion, GirlCameraPostion, GirlCameraRotation, dateCameraPos, dateCameraRotation,
      GirlWinkCameraPos, GirlWinkCameraRotation, BoyWinkCameraPos, BoyWinkCameraRotation, boySitDownPos,
      boySitDownRotation, StoolPos, StoolRotation, chairBubblePos, chairBubbleSitPos, GirlHeartParticlePostion,
      BoyHeartParticlePostion;
  std::vector<float> cameraPosLookGril, girlBubbleTexturePosX;
};

/// The school cafeteria: one of five boys fancies the girl, she walks from boy to boy until she finds him, and then
/// they have a date at his table whose gift makes him her partner for the dance show.
class GameSchoolSceneManger : public AppClosedReportingView {
 public:
  static constexpr int kBoys = 5;

  /// Drag speed, the camera's resting range (-maxX to maxY), its easing per second, and the girls who chat.
  float Speed = 3, maxX = 3.68f, maxY = 4.38f, mBackSpeed = 5;
  int GirlCount = 2;

  std::vector<std::shared_ptr<Clip>> characterClips, boyCharacterClips_0, boyCharacterClips_1, boyCharacterClips_2,
      boyCharacterClips_3, boyCharacterClips_4, BgGirlCharacterClips, WalkGirlClip;
  /// The props, which follow their boys' clips.
  Ref<ClipPlayer> glassesAnimation, huabanAnimation, phoneAnimation, musicainAnimation, basketballAnimation,
      canpanAnimation, WalkGirlCanpanAnimation, BoyMakeFacePropsAniamtion;
  Ref<Node> computerPropObj;

  SchoolPoses poses;

  std::vector<Ref<Node>> BubbleObjs, StoolObjs, GraySceneObjects;
  /// The boys' faces, one of which the girl's thought bubble shows.
  std::vector<std::shared_ptr<Sprite>> boyImageTexture;
  Ref<SpriteRenderer> girlBubbleTexture;
  Ref<ClipPlayer> boyBubbleObj, girChairBubbleObj, girlTalkBubble, boyTalkBubble, buttonPanel, StarAni;
  Ref<Node> bubbleDailogObj, DialogButton, tip, ArrowObj, dateHeartObj, GirlPar, BoyPar, _sceneTransition;
  Ref<Label> boyNameText;
  Ref<GameLoadLevelButtonView> GoDanceButton, GoDressButton;

  void Update() override;

 private:
  struct Boy {
    Ref<GameBoyCharacterController> controller;
    Ref<NVCharacterAnimation> animation;
  };
  struct BgGirl {
    Ref<GameCharacterController> controller;
    Ref<NVCharacterAnimation> animation;
  };

  void OnRegister() override;
  void OnUnRegister() override;
  void ReportAppClosed() override;

  // Arrival and leaving.
  Routine InitCharacter();
  Routine CreateBoyCharacter();
  Routine CreateBgGirlCharacter();
  void OnSceneReady();
  Routine MapEnterMove();
  Routine CreateGirlWalkAnimation();
  void PlayEnd(GameSceneId target);
  Routine DelayDestoryWalkGirlAssets();
  void RestoreSound();

  // Choosing a boy.
  void ProcessDragGesture(const DragGesture& gesture);
  void ProcessTapGesture(const TapGesture& tap);
  void TapBoyAction(const std::string& name);
  Routine StartMoveTo();
  void PlayBoyTurnAnimation();
  void CameraMove();
  Routine GirlSpeakChangeCamera(float seconds);
  Routine BoySpeak();
  void CameraBack();
  void SetDragState();
  void SetBoyDatePos();
  void SetPropsState();
  void GotoSitDown();
  void BeginDate();
  Routine OpenDialogButton();
  void PlayModelAnimation(const NVAnimationData& clip);

  // The date.
  void ProcessNameButtonClick(const std::string& name);
  void OpenActionPanel();
  Routine SetTip();
  void StartAction(int index);
  Routine PlayCharacterAnimation(const NVAnimationData* clip, int action);
  const NVAnimationData& RandomTalk() const;
  void GameComplete(GameSceneId scene);
  void SceneTimesAdd();

  void LogEntryType(const std::string& event);
  void LogFlow(const std::string& event);
  void LogFlow(const std::string& event, const std::string& name, const std::string& value);
  bool InTutorial() const;
  const std::vector<std::shared_ptr<Clip>>& BoyClips(int index) const;

  Inject<GamePlayerDressController> dressController{this};
  Inject<GameBoyPlayerDressController> boyDressController{this};
  Inject<GameMainController> mainController{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> gameRecord{this};
  Inject<SoundManager> soundManager{this};
  Inject<GameCommonNameButtonSignal> nameButtonSignal{this};
  Inject<TapGestureSignal> tapGestureSignal{this};
  Inject<DragGestureSignal> dragGestureSignal{this};
  Inject<PlayModelAnimationSignal> playModelAnimationSignal{this};
  Inject<GameRequestGiftSignal> requestGiftSignal{this};
  Inject<GiftGoldMoveFinishSignal> giftGoldMoveFinishSignal{this};
  Inject<GameDelayLoadLevelSignal> delayLoadLevelSignal{this};
  Inject<GenerateStarSingal> generateStarSignal{this};

  Ref<GameCharacterController> girl_;
  Ref<NVCharacterAnimation> girlAnimation_;
  std::shared_ptr<RestaurantAnimationData> dateChooser_;
  std::array<Boy, kBoys> boys_;
  std::vector<BgGirl> bgGirls_;
  Ref<GameCharacterController> walkGirl_;
  Ref<Node> camera_;

  int randomBoyIndex = 0, currentBoyIndex = 0, previousBoyIndex = 0, selectedIndex = -1, rejectedCount = 0;
  bool isBegainDate = false, isTalking = false, InMove = false, IsCanDrag = false;
  float mEndPosX = 0, mLerpPosX = 4.38f;
  Vec3 initPos{0};
  Vec3 ogleGirlCameraPos{0}, InitCameraMovePos{0};
  Quat ogleGirlCameraRotation = kNoRotation, InitCameraMoveRotate = kNoRotation;
  /// Whether the player had the Main layer muted before the scene hushed it for the loading.
  bool wasMainMuted_ = false, isHushed_ = false;
  /// Set once leaving has begun, so that late routines do not build more.
  bool isLeaving_ = false;
  bool wasGirlShown_ = true;
};

}  // namespace nuvo
