#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kernel/facade/IAssetManager.h"
#include "presentation/scenes/SceneController.h"
#include "presentation/scenes/SceneLoader.h"

namespace nuvo {

/// Has the asset manager fetch ahead the listed bundles, and then the bundles of the listed resources.
class ResourcesLoader : public Component, public ISceneLoadAction {
 public:
  /// The paths of StringListAssets.
  std::vector<std::string> resourceLists, bundleLists;

  Routine Action() override;
  float Progress() const override { return progress_; }

 private:
  float progress_ = 0;
};

/// Below a SceneController: holds the scene's start until its resources are loaded, and then serves them.
class AssetPreloader : public SceneEntry, public IResourceLibrary {
 public:
  std::vector<std::string> resourceNames;

  AnyResource FindResource(ResourceKind, const std::string& name, bool) override;
  void Start() override;

 private:
  ResourceMap resources_;
};

}  // namespace nuvo
