#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/registry/ItemPanelData.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GamePlayerDressController;
class Image;
class SoundManager;
struct Sprite;
struct InitUICategoryButtonSignal;
struct ShowOrHideSpaPlateSignal;
struct UICategoryButtonSelectByNameSignal;
struct UICategoryButtonSelectSignal;

/// A treatment's button. Selecting it, by a tap or by the treatment before it, brings its tools onto the plate.
class GameSpaCategoryView : public GameView {
 public:
  /// The button's own image and the one below it; the picture of each while the treatment is open.
  Ref<Image> targetImage, targetBottomSprite;
  std::shared_ptr<Sprite> selectSprite, selectBottomSprite;

  /// Called by the node's Button.
  void OnClick();

 private:
  void AddListeners() override;
  void CategoryButtonSelectByNameEvent(const std::string& categoryName);

  NuvoUICategoryData selfCategoryData;
  std::shared_ptr<Sprite> recordSprite_, recordBottomSprite_;
  bool isSelect_ = false;

  Inject<InitUICategoryButtonSignal> initSignal{this};
  Inject<UICategoryButtonSelectSignal> selectSignal{this};
  Inject<UICategoryButtonSelectByNameSignal> selectByNameSignal{this};
  Inject<ShowOrHideSpaPlateSignal> plateSignal{this};
  Inject<GamePlayerDressController> dressController{this};
  Inject<SoundManager> soundManager{this};
};

/// The tray at the bottom that holds the open treatment's tools. It dips away and comes back with the next ones.
class GameSpaToolsPlateView : public GameView {
 public:
  Vec3 showPos{0, 7, 0}, hidePos{0, -200, 0};

  /// The category after that one on the plate: the first for one that is not there, None after the last.
  AssetCategoryType GetNextCategoryType(AssetCategoryType category) const;

 private:
  void OnRegister() override;
  void ShowOrHidePlateEvent(bool show, AssetCategoryType category);
  void InitToolsByCategoryType(AssetCategoryType category);
  Routine ShowPlate();

  std::vector<std::pair<AssetCategoryType, std::string>> tools_;
  AssetCategoryType targetCategoryType_ = AssetCategoryType::None;
  int changes_ = 0;

  Inject<ShowOrHideSpaPlateSignal> plateSignal{this};
};

}  // namespace nuvo
