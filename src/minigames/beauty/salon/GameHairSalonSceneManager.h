#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/registry/BeautyData.h"
#include "game/widgets/AppClosedReportingView.h"
#include "minigames/beauty/salon/SalonSignals.h"
#include "presentation/scenes/GameSceneId.h"

namespace nuvo {

class Camera;
class ClipPlayer;
class GameCharacterController;
class GameData;
class GamePlayerDressController;
class GamePluginManager;
class GameRecordStateModel;
class Material;
class NVCharacterAnimation;
class SoundManager;
struct Clip;
struct GameLoadLevelSignal;
struct GenerateStarSingal;
struct NVAnimationData;
struct PlayChataterAnimationSignal;

/// Seats the girl in the salon and leads her through its six stations, one tool on screen at a time: each station
/// done pays its coins once, the girl reacts, and the next station comes up. She leaves with the style and colour
/// chosen at the last two, and a new portrait.
class GameHairSalonSceneManager : public AppClosedReportingView {
 public:
  static constexpr int kStations = 6;

  /// Index = GameSalonItemId; only the current one and its plate are shown.
  std::vector<Ref<Node>> SalonStations, plates;
  /// The tool area's "Salon_ItemDown" and "Salon_ItemUp", the side panel's "Salon_Panel_Close".
  Ref<ClipPlayer> allItemAnima, nextItemAnima;
  Ref<Node> BigPar, SmallPar;
  std::vector<std::shared_ptr<Clip>> characterClips;
  /// The scene's things in the saved hair colour.
  std::vector<std::shared_ptr<Material>> materials;
  Ref<Camera> avatarCamera;
  /// Hidden when the scene ends; may be absent.
  Ref<Node> MessryTrans;

  bool IsMoving() const { return isMoving_; }
  int CurrentIndex() const { return currentIndex_; }
  HairType RememberedHairType() const { return hairType_; }

  void StartNext() { TryNextItem(+1); }
  void StartPrevious() { TryNextItem(-1); }
  void ChangeChangeNextItem(bool isChangeItem);
  void ChangeHairType(HairType type);
  void SetMaterialColor();
  void PlayCharaterAnimation(const NVAnimationData& clip);
  void ProcessLoadLevelEvent(GameSceneId scene);

  /// The style that an item id names by its three digits "001" to "010"; none for another id.
  static std::optional<HairType> RestHairType(const std::string& hairId);

 private:
  void OnRegister() override;
  void OnUnRegister() override;
  void Start() override;
  void ReportAppClosed() override { LogVisit("App_Closed"); }
  void LogVisit(const std::string& event);

  Routine InitCharacter();
  Routine WashHair(std::string id);
  Routine NextItem(int direction);
  void TryNextItem(int direction);
  Routine PlayCharacterAnimation(bool moveOn, int station);
  Routine PlayParicleEffect();
  Routine TakeCharacterAvatarImage();
  void ShowStation(int index, bool show);
  bool IsDone(GameSalonItemId station) const { return itemCompleteState_.at(station); }

  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> gameRecord{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<GamePlayerDressController> dressController{this};
  Inject<SoundManager> soundManager{this};
  Inject<GameLoadLevelSignal> loadLevelSignal{this};
  Inject<PayItemAnimationSignal> payItemAnimationSignal{this};
  Inject<ChangeHairColorSignal> changeHairColorSignal{this};
  Inject<ChangeMaterialColorSignal> changeMaterialColorSignal{this};
  Inject<ChangeNextItemSignal> changeNextItemSignal{this};
  Inject<ChangePreviousItemSignal> changePreviousItemSignal{this};
  Inject<ChangeHairTypeSignal> changeHairTypeSignal{this};
  Inject<ChangeButtonSelectSignal> changeButtonSelectSignal{this};
  Inject<PlayChataterAnimationSignal> playChataterAnimationSignal{this};
  Inject<GenerateStarSingal> generateStarSignal{this};

  int currentIndex_ = 0;
  bool isMoving_ = false, isEndHomeScene_ = false;
  std::map<GameSalonItemId, bool> itemCompleteState_;
  std::map<GameSalonItemId, int> gameGenerateItemCount_, gameGenerateItemValue_;
  const AssetColorType hairColor_ = AssetColorType::Color_LightBrown;
  HairType hairType_ = HairType::Default;
  std::string hairId_;
  Ref<Node> hairDecoTrans_;
  Ref<GameCharacterController> characterController_;
  Ref<Node> mCharacterTrans_, mSceneRootTrans_;
  Ref<NVCharacterAnimation> characterAnimationController_;
  RoutineHandle reaction_;
};

}  // namespace nuvo
