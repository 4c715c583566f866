#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/items/AssetCategoryType.h"
#include "engine/core/Math.h"
#include "presentation/scenes/GameSceneId.h"

namespace nuvo {

/// One category of a scene's item panel.
struct NuvoUICategoryData {
  GameSceneId targetSceneId = GameSceneId::None;
  /// Also the name of its button.
  std::string categoryName;
  std::string categoryTemplateName;
  /// Empty for a category without items.
  std::string itemTemplateName;
  std::vector<AssetCategoryType> assetCategoryTypes;
  float itemGrideX = 0;
  Vec2 itemGrideCellVec{0};
  Vec2 itemGrideSpace{0, 20};
  /// Where the camera and the doll go when the category opens.
  Vec3 cameraPos{0};
  float cameraView = 0;
  Vec3 characterPos{0};
  bool canChangeColor = false;
};

/// The part of GameData that describes the item panels.
struct ItemPanelData {
  /// The categories of all scenes, each scene's in the order of its bar.
  static const std::vector<NuvoUICategoryData>& SceneUIBigCategoryGroup();
  /// The makeup camera while an item of that category is in use.
  static Vec3 GetCategoryTypeCamPos(AssetCategoryType type);
  static float GetCategoryTypeCamView(AssetCategoryType type);

  /// The category whose items the grid shows.
  std::optional<NuvoUICategoryData> lastSceneUICategoryData;
  /// A grid is being built.
  bool processNewCategoryItem = false;
};

}  // namespace nuvo
