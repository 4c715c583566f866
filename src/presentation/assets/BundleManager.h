#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "kernel/log/ServerAddress.h"
#include "kernel/tasks/TaskFactory.h"

namespace nuvo {

struct Bundle;
struct BundleLoad;

/// Downloads bundles from a server, and keeps those most asked for in memory.
class BundleManager : public TaskFactory {
 public:
  /// It gets null when the download failed.
  using BundleHandler = std::function<void(std::shared_ptr<Bundle>)>;

  /// With more than this many in memory, a new bundle evicts one.
  int memoryCachedBundles = 3;
  ServerAddress bundleServerAddress{"localhost", 8080};
  /// Without it the engine's downloads on disk are deleted before every download.
  bool maintainBundleCache = true;

  std::string GetBundleUrl(const std::string& bundleName) const;

  /// Calls the handler once: in its first step for a bundle that is in memory. A bundle is fetched once: a caller that
  /// asks for one on its way waits for that download, and gets its bundle or its failure.
  Routine DownloadAndCache(std::string bundleName, BundleHandler handler, int version);
  /// Runs that routine on this component.
  RoutineHandle GetBundle(std::string bundleName, BundleHandler handler, int version);
  /// Null unless that version is in memory.
  std::shared_ptr<Bundle> GetBundle(const std::string& bundleName, int version);
  /// Evicts the bundle that is asked for least often, if there are too many. One from this frame is never evicted.
  void CollectGarbage();

 private:
  struct LoadedBundle {
    std::shared_ptr<Bundle> bundle;
    int version;
    float initialRequest;
    int numRequests = 1;
  };

  /// Answers the bundle to use, which is an earlier one if another download of it got there first.
  std::shared_ptr<Bundle> Keep(const std::string& bundleName, std::shared_ptr<Bundle> bundle, int version);

  std::map<std::string, LoadedBundle> bundles_;
  /// Those on their way, by name and version.
  std::map<std::pair<std::string, int>, std::weak_ptr<BundleLoad>> downloads_;
};

}  // namespace nuvo
