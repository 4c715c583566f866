#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/widgets/AppClosedReportingView.h"

namespace nuvo {

class GameCharacterController;
class GameData;
class GameMainController;
class GamePlayerDressController;
class GamePluginManager;
class GameRecordStateModel;
class IModalityManager;
class NVCharacterAnimation;
class SoundManager;
struct CameraResetSignal;
struct Clip;
struct CoverShootSelectCoverSignal;
struct GameLoadLevelFinishedSignal;

enum class EntryFromType;

/// What the entry events of the cover shoot say of how the player came: after a next button "1_" in the tutorial and
/// "2_" after it, and on quitting in the tutorial with a blank before the underscore, as reports have always had it.
std::string CoverShootEntryLabel(EntryFromType entry, bool inTutorial, bool quitting);

/// The magazine cover shoot: places the girl and the camera, opens the cover picker and then the tutorial, and gives
/// the shared girl back as it found her.
class GameCoverShootSceneManager : public AppClosedReportingView {
 public:
  static constexpr const char* kCoverPicker = "UIPrefabs/Photo/CoverShoot_SelectCover_Prefab";
  static constexpr const char* kTutorial = "UIPrefabs/Photo/CoverShoot_Tutorial_Prefab";

  std::vector<std::shared_ptr<Clip>> characterClips;

  void loadLevelFinished();
  void SelectCoverFinished();

 private:
  void OnRegister() override;
  void OnUnRegister() override;
  void ReportAppClosed() override;
  void OnApplicationQuit() override;
  void LogVisit(const std::string& event, bool quitting);

  Inject<GamePlayerDressController> dressController{this};
  Inject<GameMainController> gameMainController{this};
  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<SoundManager> soundManager{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<IModalityManager> modalityManager{this};
  Inject<GameLoadLevelFinishedSignal> gameLoadLevelFinishedSignal{this};
  Inject<CoverShootSelectCoverSignal> coverShootSelectCoverSignal{this};
  Inject<CameraResetSignal> cameraResetSignal{this};

  Ref<Node> mCharacterTrans, mSceneRootTrans;
  Ref<NVCharacterAnimation> animationController;
  Ref<GameCharacterController> girl_;
};

}  // namespace nuvo
