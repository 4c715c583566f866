#pragma once

#include <optional>
#include <string>

#include "kernel/facade/IAssetManager.h"
#include "kernel/services/IService.h"
#include "presentation/assets/AssetCatalog.h"
#include "presentation/assets/BundleManager.h"

namespace nuvo {

/// Each with a bundle's name.
struct DownloadStartedSignal : Signal<std::string> {};
struct DownloadFinishedSignal : Signal<std::string> {};
struct DownloadAbortedSignal : Signal<std::string> {};

/// On the application's node, it takes the default asset manager's place: it fetches a catalogue at start-up, and
/// loads what that lists from downloaded bundles. Everything else, and every failure, falls back to the built-in
/// resources. A lookup at once never downloads.
class AssetManager : public BundleManager, public IAssetManager, public IService {
 public:
  ServerAddress assetServerAddress{"localhost", 8000};

  bool CatalogReady() const { return catalog_.has_value(); }
  /// Empty for a path that the catalogue does not list.
  std::string GetBundleName(const std::string& assetPath) const { return EntryOf(assetPath).bundle; }
  std::string GetAssetName(const std::string& assetPath) const { return EntryOf(assetPath).name; }

  /// Fetches a JSON document. The handler gets nothing after a failure, or for a body that is no JSON.
  Routine LoadValue(std::string url, std::function<void(std::optional<Json>)> handler);
  Routine CatalogWaiter();

  TaskPtr GetInitializer(IServiceResolver& resolver) override;
  AnyResource FindResource(ResourceKind kind, const std::string& path, bool) override;
  RoutineMaker GetBundleCacher(std::vector<std::string> bundleNames) override;
  RoutineMaker GetResourceCacher(const std::vector<std::string>& resourceNames) override;

 private:
  AssetCatalog::Entry EntryOf(const std::string& assetPath) const;
  Routine Init();
  std::shared_ptr<ResourceTask> MakeLoader(ResourceKind kind, std::string path) override;

  std::optional<AssetCatalog> catalog_;
};

}  // namespace nuvo
