/*
 * Two ways to fetch assets ahead: ResourcesLoader is a load action that a SceneLoader awaits,
 * while AssetPreloader is a scene entry that a SceneController awaits and afterwards queries as a
 * resource library.
 */
#include "presentation/scenes/Preloaders.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "kernel/application/GameApplication.h"
#include "presentation/widgets/tools/Holders.h"

namespace nuvo {
namespace {

std::vector<std::string> NamesIn(const std::vector<std::string>& listPaths) {
  std::vector<std::string> names;
  for (const std::string& path : listPaths) {
    // A list that cannot be loaded is logged and skipped, so the names in the others still count.
    if (const auto list = Resources::Load<StringListAsset>(path)) {
      names.insert(names.end(), list->strings.begin(), list->strings.end());
    } else {
      Log::Error("There is no list of names \"{}\"", path);
    }
  }
  return names;
}

}  // namespace

NUVO_COMPONENT(ResourcesLoader, resourceLists, bundleLists);
NUVO_COMPONENT(AssetPreloader, resourceNames);

Routine ResourcesLoader::Action() {
  IAssetManager& assets = GameApplication::Instance()->GetAssetManager();
  progress_ = 1;  // Downloads report no progress.
  co_await Owning(assets.GetBundleCacher(NamesIn(bundleLists)));
  co_await Owning(assets.GetResourceCacher(NamesIn(resourceLists)));
}

void AssetPreloader::Start() {
  GameApplication::Instance()->GetAssetManager().LoadResources(resourceNames, [self = Ref(this)](ResourceMap loaded) {
    if (!self) return;
    // Stored before done_ is set, because done_ lets the scene start and ask for them.
    self->resources_ = std::move(loaded);
    self->done_ = true;
  });
}

AnyResource AssetPreloader::FindResource(ResourceKind, const std::string& name, bool) {
  const auto found = resources_.find(name);
  // An empty result sends SceneController on to its next library.
  return found == resources_.end() ? AnyResource() : found->second;
}

}  // namespace nuvo
