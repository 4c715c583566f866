#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/items/AssetCategoryType.h"
#include "game/widgets/AppClosedReportingView.h"

namespace nuvo {

class GameCharacterController;
class GameData;
class GameMainController;
class GamePlayerDressController;
class GamePluginManager;
class GameRecordStateModel;
class NVCharacterAnimation;
class SoundManager;
struct Clip;
struct CreateUICategoryItemsSignal;
struct CreateUICategorySignal;
struct DragGesture;
struct DragGestureSignal;
struct GameDelayLoadLevelSignal;
struct GiftGoldMoveFinishSignal;
struct NVAnimationData;
struct NuvoUICategoryData;
struct PlayChataterAnimationSignal;
struct ShowOrHideToolTipSignal;
struct SpaCategoryOverSignal;

/// Seats the girl at the dressing table, opens the makeup panel, and keeps count of what was finished.
/// Its node comes after the camera's, the tool's and the hints'.
class GameMakeupSceneManager : public AppClosedReportingView {
 public:
  /// Clips that the girl has only here.
  std::vector<std::shared_ptr<Clip>> characterClips;
  /// The way on: the show after the first visit, the spa after any other.
  Ref<Node> buttonNextTShow, buttonNextSpa;

 private:
  void OnRegister() override;
  void OnUnRegister() override;
  void ReportAppClosed() override { LogVisit("App_Closed"); }

  void ChooseNextButton();
  Routine InitCharacter();
  void ReleaseCharacter();
  void HideTargetSkinnedMeshRenders(bool hide);
  void LogVisit(const std::string& event);

  void OnUICategoryItemsCreateEvent(const NuvoUICategoryData& category);
  void ProcessDragGesture(const DragGesture& gesture);
  void CategoryOverEvent(AssetCategoryType category);
  void PlayCharaterAnimation(const NVAnimationData& clip);

  Inject<GamePlayerDressController> dressController{this};
  Inject<GameMainController> mainController{this};
  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> gameRecord{this};
  Inject<SoundManager> soundManager{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<DragGestureSignal> dragGestureSignal{this};
  Inject<CreateUICategorySignal> createUICategorySignal{this};
  Inject<CreateUICategoryItemsSignal> createUICategoryItemsSignal{this};
  Inject<GameDelayLoadLevelSignal> delayLoadLevelSignal{this};
  Inject<ShowOrHideToolTipSignal> showToolTipSignal{this};
  Inject<SpaCategoryOverSignal> categoryOverSignal{this};
  Inject<GiftGoldMoveFinishSignal> giftGoldMoveFinishSignal{this};
  Inject<PlayChataterAnimationSignal> playChataterAnimationSignal{this};

  Ref<GameCharacterController> girl_;
  Ref<NVCharacterAnimation> animation_;
  /// How she arrived, and will leave.
  struct {
    Vec3 scale{1};
    Quat rotation = kNoRotation;
    bool active = true;
  } arrival_;

  AssetCategoryType curCategoryType_ = AssetCategoryType::None;
  bool isInterfaceTouched_ = false;
  /// The first report of a visit does not count.
  bool isFirst_ = true;
};

}  // namespace nuvo
