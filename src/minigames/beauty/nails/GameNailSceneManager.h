#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/items/AssetCategoryType.h"
#include "game/widgets/AppClosedReportingView.h"

namespace nuvo {

class GameCharacterController;
class GameData;
class GamePlayerDressController;
class GamePluginManager;
class GameRecordStateModel;
class NVCharacterAnimation;
class SkinnedMeshRenderer;
class SoundManager;
struct Clip;
struct CreateNailUICategoryItemsSignal;
struct CreateUICategorySignal;
struct GameDelayLoadLevelSignal;
struct GameLoadLevelFinishedSignal;
struct GiftGoldMoveFinishSignal;
struct NuvoUICategoryData;
struct ShowOrHideToolTipSignal;
struct SpaCategoryOverSignal;

/// Shows the girl's hand close up on the manicure table, opens the nail panel, and keeps count of what was finished.
/// On leaving she is whole again, with whatever the salon put on her nails.
class GameNailSceneManager : public AppClosedReportingView {
 public:
  /// Clips that the girl has only here.
  std::vector<std::shared_ptr<Clip>> characterClips;
  /// The spots on the hand that items are dropped on, which go onto her bones.
  std::string handSpotsTemplate = "ModelPrefabs/Nail/HandSpots";

 private:
  void OnRegister() override;
  void OnUnRegister() override;
  void ReportAppClosed() override { LogVisit("App_Closed"); }

  Routine InitCharacter();
  Routine ShowAnimator();
  void MountHandSpots();
  void ReleaseCharacter();
  void HideTargetSkinnedMeshRenders(const std::string& name, bool hide);
  void LogVisit(const std::string& event);

  void OnUICategoryItemsCreateEvent(const NuvoUICategoryData& category);
  void CategoryOverEvent(AssetCategoryType category);
  void SceneTimesAdd();

  Inject<GamePlayerDressController> dressController{this};
  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> gameRecord{this};
  Inject<SoundManager> soundManager{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<CreateUICategorySignal> createUICategorySignal{this};
  Inject<CreateNailUICategoryItemsSignal> createUICategoryItemsSignal{this};
  Inject<GameDelayLoadLevelSignal> delayLoadLevelSignal{this};
  Inject<ShowOrHideToolTipSignal> showToolTipSignal{this};
  Inject<SpaCategoryOverSignal> categoryOverSignal{this};
  Inject<GameLoadLevelFinishedSignal> gameLoadLevelFinishedSignal{this};
  Inject<GiftGoldMoveFinishSignal> giftGoldMoveFinishSignal{this};

  Ref<GameCharacterController> characterController;
  Ref<NVCharacterAnimation> characterAnimationController;
  std::vector<Ref<SkinnedMeshRenderer>> mSkinnedMeshRenders;
  /// How she arrived, and will leave: both are taken as soon as she is there, so that an early exit restores them.
  Vec3 mOrignCharacteLocalScale{1};
  bool characterActiveStatus = true;
};

}  // namespace nuvo
