/*
 * Declares the manager of a spa visit, which ties the girl, the category bar, the nozzle and the
 * rewards together. OnRegister opens the visit and starts the routine that makes the girl; signals
 * then lead to the private handlers, and PlayEnd closes it. The drag fields carry one gesture from
 * its start to its end, while the controller, the handle and the two visit flags last until the
 * teardown.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/items/AssetCategoryType.h"
#include "engine/flow/RoutineHost.h"
#include "game/widgets/AppClosedReportingView.h"
#include "presentation/scenes/GameSceneId.h"

namespace nuvo {

class GameCharacterController;
class GameData;
class GameMainController;
class GameMakeupController;
class GamePlayerDressController;
class GamePluginManager;
class GameRecordStateModel;
class NVCharacterAnimation;
class SoundManager;
class SpaFace;
class Template;
struct Clip;
struct CreateUICategoryItemsSignal;
struct CreateUICategorySignal;
struct DragGesture;
struct DragGestureSignal;
struct GameDelayLoadLevelSignal;
struct GameSpaSetupSignal;
struct GenerateStarSingal;
struct MoveModelByPosSignal;
struct NVAnimationData;
struct NuvoUICategoryData;
struct RequestPlayAnimationSignal;
struct ShowOrHideToolTipSignal;
struct SpaCategoryOverSignal;
struct UICategoryButtonSelectSignal;

/// Seats a girl of its own, wrapped in a towel, and pays for each of the eight treatments once.
class GameSpaSceneManager : public AppClosedReportingView {
 public:
  /// Clips that the girl has only here.
  std::vector<std::shared_ptr<Clip>> characterClips;
  /// Shown at every finished treatment.
  std::shared_ptr<Template> finishEffect;
  /// The category bar, which slides so that the next treatments are in view.
  Ref<Node> targetCategoryGridObj;
  // Both may be left unset: without a nozzle every drag turns the girl, and the next button is
  // merely hidden when the visit opens.
  Ref<Node> nozzle, nextButton;
  // Sent together with each treatment that is paid, not once for the visit.
  int spaStarCount = 5, spaStarScore = 18;

  /// Teardown, when the game leaves for another scene.
  void PlayEnd(GameSceneId next);

 private:
  void OnRegister() override;
  void OnUnRegister() override;
  void ReportAppClosed() override { LogVisit("App_Closed"); }
  void LogVisit(const std::string& event);

  // Suspends while the clothes load and for half a second after the set-up, so the visit can end
  // in the middle of it.
  Routine CreateCharacter();
  void CategoryOverEvent(AssetCategoryType category);
  void ProcessDragGesture(const DragGesture& gesture);
  void SpaAnimController(const NVAnimationData& clip);
  Ref<Node> RayCastHitObj(Vec2 screenPosition) const;

  Inject<GamePlayerDressController> dressController{this};
  Inject<GameMainController> mainController{this};
  Inject<GameMakeupController> makeupController{this};
  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<SoundManager> soundManager{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<SpaFace> spaFace{this};
  Inject<GameDelayLoadLevelSignal> delayLoadLevelSignal{this};
  Inject<CreateUICategorySignal> createUICategorySignal{this};
  Inject<CreateUICategoryItemsSignal> createUICategoryItemsSignal{this};
  Inject<UICategoryButtonSelectSignal> categorySelectSignal{this};
  Inject<SpaCategoryOverSignal> categoryOverSignal{this};
  Inject<RequestPlayAnimationSignal> requestPlayAnimationSignal{this};
  Inject<DragGestureSignal> dragGestureSignal{this};
  Inject<MoveModelByPosSignal> moveModelByPosSignal{this};
  Inject<ShowOrHideToolTipSignal> showToolTipSignal{this};
  Inject<GenerateStarSingal> generateStarSignal{this};
  Inject<GameSpaSetupSignal> spaSetupSignal{this};

  // Null until the routine has run, and still null if the girl could not be made.
  Ref<GameCharacterController> characterController_;
  Ref<NVCharacterAnimation> animationController_;
  RoutineHandle createCharacter_;
  // The first is the main girl's active state before the visit, the second keeps the teardown from
  // running twice.
  bool characterActiveStatus_ = true, ended_ = false;
  // The first category of the last selection; its hint is hidden when the girl is dragged.
  AssetCategoryType targetCategoryType_ = AssetCategoryType::None;
  /// Of the drag under way.
  bool isUGUITouched_ = false, isDragCharacter_ = false;
  // What the finger pressed; null between drags, and also when the press met no collider.
  Ref<Node> dragHitObj_;
};

}  // namespace nuvo
