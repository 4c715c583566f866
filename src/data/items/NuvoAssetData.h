#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/items/AssetCategoryType.h"
#include "engine/core/Ref.h"

namespace nuvo {

class Material;
class Node;
class SkinnedMeshRenderer;
class Texture;

/// One wearable as the dressing scenes see it: where its parts lie in the bundles and, once they are loaded, the parts.
/// It is held by std::shared_ptr, because the loaders fill the very record that was asked for.
struct NuvoAssetData {
  std::string targetAssetId;
  AssetCategoryType targetCategoryType = AssetCategoryType::None;
  /// Of the item's bundles.
  int targetVersion = 0;
  /// The place within its category; 0 is the basic item.
  int targetIndex = 0;
  AssetColorType targetColorType = AssetColorType::None;
  /// Whether putting it on plays the effect.
  bool showEffect = true;
  /// Whom it was last asked for.
  std::string targetCharacterName;
  bool lockDefault = false;

  /// Paths are relative to the folder of bundles. A loaded list has a slot for each path, empty where loading failed.
  std::vector<Ref<Node>> targetGameObjs;
  std::vector<Ref<SkinnedMeshRenderer>> targetSMRs;
  std::vector<std::string> targetSMRPaths;
  std::vector<std::shared_ptr<Material>> targetMats;
  std::vector<std::string> targetMatPaths;
  std::vector<std::shared_ptr<Texture>> targetIcons;
  std::vector<std::string> targetIconPaths;

  /// Destroys the loaded objects and lets go of the materials. The paths stay.
  void CleanModelsAsset();
  void CleanTextureAsset() { targetIcons.clear(); }
  void CleanAll();
};

}  // namespace nuvo
