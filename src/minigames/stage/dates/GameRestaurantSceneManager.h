#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "presentation/scenes/GameSceneId.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameCharacterController;
class GameData;
class GameMainController;
class GamePlayerDressController;
class GamePluginManager;
class GameRecordStateModel;
class IModalityManager;
class Image;
class Label;
class NVCharacterAnimation;
struct Clip;
struct GameCommonNameButtonSignal;
struct GameLoadLevelSignal;
struct GameRequestGiftSignal;
struct GenerateStarSingal;
struct NVAnimationData;
struct RestaurantAnimationData;

/// A dinner date: the girl does something sweet, the boy answers, and each answer brings five coins that fill the bar
/// or take a little of it back. The full bar takes a picture and shows the show's two end popups.
class GameRestaurantSceneManager : public GameView {
 public:
  /// Lent to the two dolls, whose date clips also seat them at the table.
  std::vector<std::shared_ptr<Clip>> characterClips, boyCharacterClips;
  Ref<Node> buttonPanel, DialogButton;
  /// The bar's text and fill, for another round.
  Ref<Label> scoreText;
  Ref<Image> BarImage;

  /// The boy's doll is the girl's kind, so that her clips fit him; he wears the boy's body, head and eyes.
  static constexpr const char* kBoyName = "boyCharacter";

 private:
  void OnRegister() override;
  void OnUnRegister() override;

  Routine InitCharacter();
  void CreateBoyCharacter();
  void ProcessNameButtonClick(const std::string& name);
  Routine PlayCharacterAnimation(const NVAnimationData* clip);
  void GameComplete(GameSceneId scene);
  void OpenPopup(const std::string& path);

  Inject<GamePlayerDressController> dressController{this};
  Inject<GameMainController> mainController{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<GameRecordStateModel> gameRecord{this};
  Inject<GameData> gameData{this};
  Inject<IModalityManager> modalityManager{this};
  Inject<GameCommonNameButtonSignal> nameButtonSignal{this};
  Inject<GameLoadLevelSignal> loadLevelSignal{this};
  Inject<GenerateStarSingal> generateStarSignal{this};
  Inject<GameRequestGiftSignal> requestGiftSignal{this};

  Ref<GameCharacterController> girl_, boy_;
  Ref<NVCharacterAnimation> girlAnimation_, boyAnimation_;
  std::shared_ptr<RestaurantAnimationData> AniData;
  Vec3 initPos{0};
  Quat initRotation_ = kNoRotation;
  bool isRegistered_ = false;
};

}  // namespace nuvo
