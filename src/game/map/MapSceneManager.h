#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/input/Gestures.h"
#include "game/registry/PhoneTypes.h"
#include "game/widgets/AppClosedReportingView.h"
#include "presentation/scenes/GameSceneId.h"

namespace nuvo {

class ClipPlayer;
class GameData;
class GameMainController;
class GamePluginManager;
class GameRecordStateModel;
class Image;
class Label;
class NuvoNameButtonView;
class SoundManager;
struct CanClickButtonSignal;
struct CloseRankAndVideoSignal;
struct DragGestureSignal;
struct GameCommonNameButtonSignal;
struct GameLoadLevelSignal;
struct GameLoadMyStatusSignal;
struct GamePhoneMessageDestorySignal;
struct GamePhoneMessageSignal;
struct GameShowRateUsSignal;
struct MapStarFlyFinishSignal;
struct SendGameSceneIdSignal;

/// What the map's two managers share: the town that slides and is dragged, its buildings, the star counter, the rank,
/// and the signals that they answer.
class MapSceneManager : public AppClosedReportingView {
 public:
  /// The layer that is dragged.
  Ref<Node> mFingerGestureTrans;
  /// The layer that slides on entry, and the one that holds the buildings. Both default to the dragged one.
  Ref<Node> UIMapMiddleTrans, buttonParent;
  /// The town's picture. Where it starts is the middle of the drag's range.
  Ref<Node> moveParent;
  /// On the left edges of the screen and of the picture: the town moves as far to either side as they are apart.
  Ref<Node> topLeft, imageTopLeft;
  /// Inactive stars, which fly when they are activated.
  std::vector<Ref<Node>> mapStar;
  Ref<Image> starProcessImage;
  Ref<Label> starText;
  /// The way back to the cover page, which counts only while the town is the player's; till then it shows no press.
  Ref<NuvoNameButtonView> backButton;

  void Start() override;
  void LateUpdate() override;

 protected:
  /// `speed` times the frame's seconds turns a drag's canvas units into the world's.
  explicit MapSceneManager(float speed) : speed_(speed) {}

  void AddListeners() override;
  void OnRegister() override;
  void OnUnRegister() override;

  virtual Routine ControlLoadLevel(GameSceneId scene) = 0;
  virtual void AddStarCount() = 0;
  virtual void CreatePhoneMessage() = 0;
  virtual void PhoneControl(GameSceneId destination, PhoneMsgType message) = 0;
  virtual void CloseRankAndVideo() = 0;
  virtual void ProcessBackButtonEvent(const std::string& buttonName) = 0;

  /// Switches the buildings.
  void SetButtonState(bool state);
  /// Switches the buildings and dragging.
  void SetInteractive(bool interactive);
  /// Ends the entry sequence.
  void HandOverToPlayer();
  /// Opens the ranking or the videos, or leaves for a scene.
  void GoTo(GameSceneId destination);

  /// The two ends of the town's way, as places along the world's x axis.
  float LeftEnd() const { return recordPos_.x - HalfRange(); }
  float RightEnd() const { return recordPos_.x + HalfRange(); }

  bool HasFinished(GameSceneId scene) const;
  void FlyStar(size_t index);
  /// Pulses the counter, which never shows more than its maximum.
  void TakeInStar(ClipPlayer* pulse);
  /// Gives the record the rank that its fans have earned, by the fans that ranks 5 to 1 take. Answers whether that is
  /// news to the player.
  bool UpdateRank(std::span<const int, 5> thresholds);
  void AskForRating();
  /// Closes a popup that the last scene left open.
  static void CloseLeftOver(std::string_view nodeName);

  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<GameData> gameData{this};
  Inject<SoundManager> soundManager{this};
  Inject<GameMainController> mainCtrl{this};
  Inject<GameLoadLevelSignal> loadlevelSignal{this};
  Inject<GamePluginManager> pluginManager{this};

 private:
  float HalfRange() const;
  void MoveTownTo(float x);
  void ProcessDragGesture(const DragGesture& drag);
  void EndDrag();
  void ReSetButtonScale();
  void GetSceneId(GameSceneId scene);
  void SetMaxStar();

  float speed_;
  Vec3 recordPos_{0};
  bool isDragging_ = false, isLeaving_ = false;

  Inject<DragGestureSignal> dragGestureSignal{this};
  Inject<CanClickButtonSignal> canClickButtonSignal{this};
  Inject<SendGameSceneIdSignal> sendIdSignal{this};
  Inject<MapStarFlyFinishSignal> starFinish{this};
  Inject<GamePhoneMessageSignal> phoneMessageSignal{this};
  Inject<GamePhoneMessageDestorySignal> destorySignal{this};
  Inject<GameLoadMyStatusSignal> loadMyStatusSignal{this};
  Inject<CloseRankAndVideoSignal> closeRankAndVideoSignal{this};
  Inject<GameShowRateUsSignal> gameShowRateUsSignal{this};
  Inject<GameCommonNameButtonSignal> nameButtonSignal{this};
};

}  // namespace nuvo
