/*
 * Downloads bundles, shares one download among callers who ask for the same name and version, and
 * holds the results in memory. `DownloadAndCache` looks in `bundles_` first, then joins or starts
 * a load, and passes the outcome through `Keep`. `bundles_` has one version per name, while
 * `downloads_` has only weak references, so the waiting routines are what hold a load.
 */
#include "presentation/assets/BundleManager.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/resources/BundleCache.h"
#include "engine/scene/ComponentRegistry.h"
#include "kernel/log/CoreLogger.h"

namespace nuvo {
namespace {

using namespace CoreLogger;
constexpr std::string_view kLog = "BundleManager";

}  // namespace

NUVO_COMPONENT(BundleManager, memoryCachedBundles, bundleServerAddress, maintainBundleCache);

std::string BundleManager::GetBundleUrl(const std::string& bundleName) const {
  return fmt::format("http://{}/{}.{}", bundleServerAddress.ToString(), bundleName, Bundle::kExtension);
}

RoutineHandle BundleManager::GetBundle(std::string bundleName, BundleHandler handler, int version) {
  return Run(DownloadAndCache(std::move(bundleName), std::move(handler), version));
}

// A hit raises the count that `CollectGarbage` weighs; a miss, including one for another version,
// changes nothing.
std::shared_ptr<Bundle> BundleManager::GetBundle(const std::string& bundleName, int version) {
  const auto found = bundles_.find(bundleName);
  if (found == bundles_.end() || found->second.version != version) return nullptr;
  ++found->second.numRequests;
  return found->second.bundle;
}

Routine BundleManager::DownloadAndCache(std::string bundleName, BundleHandler handler, int version) {
  if (const auto kept = GetBundle(bundleName, version)) co_return handler(kept);

  const std::string url = GetBundleUrl(bundleName);
  // Has to come before the reference below is taken, because erasing that very entry would leave
  // it dangling.
  std::erase_if(downloads_, [](const auto& entry) { return entry.second.expired(); });
  std::weak_ptr<BundleLoad>& running = downloads_[{bundleName, version}];
  std::shared_ptr<BundleLoad> load = running.lock();
  // A second caller waits for the download already on its way, and whoever began it tells how it went.
  const bool begins = !load || load->IsDone();
  if (begins) {
    if (!maintainBundleCache) ClearBundleCache();
    LogInfo(kLog, "for bundle {}, full url is {}", bundleName, url);
    // `load` is the strong reference that keeps the download alive across the wait; `running` only
    // lets others find it.
    running = load = LoadBundle(url, version);
  }
  co_await load;
  if (!load->bundle) {
    if (begins) LogWarning(Name(), "unable to retrieve bundle {}:{}", url, load->error);
    co_return handler(nullptr);
  }
  if (begins) LogDebug(kLog, "successfully retrieved bundle {} from {}", bundleName, url);
  handler(Keep(bundleName, load->bundle, version));
}

std::shared_ptr<Bundle> BundleManager::Keep(const std::string& bundleName, std::shared_ptr<Bundle> bundle,
                                            int version) {
  // Callers who waited for the same load arrive here one by one. The first stores the bundle and
  // the rest find it, so three callers leave one entry with a count of 3.
  if (auto earlier = GetBundle(bundleName, version)) return earlier;
  if (const auto old = bundles_.find(bundleName); old != bundles_.end()) {
    LogDebug(kLog, "New version ({}) of bundle {} retrieved - unloading old version ({}) and caching new one", version,
             bundleName, old->second.version);
    // The new version inherits the count and the first request time of the old one. The number of
    // entries stays the same, so nothing is evicted.
    old->second.bundle = bundle;
    old->second.version = version;
  } else {
    // Runs before the insertion, so the map can hold one more than the limit: with a limit of 3, a
    // fourth bundle is added freely, and a fifth first evicts one of the four.
    CollectGarbage();
    LogDebug(kLog, "caching version {} of bundle {}", version, bundleName);
    bundles_.emplace(bundleName, LoadedBundle{bundle, version, Time::Now()});
  }
  return bundle;
}

void BundleManager::CollectGarbage() {
  if (std::ssize(bundles_) <= memoryCachedBundles) return;
  auto rarest = bundles_.end();
  float lowest = std::numeric_limits<float>::max();
  for (auto entry = bundles_.begin(); entry != bundles_.end(); ++entry) {
    const float age = Time::Now() - entry->second.initialRequest;
    // Compares requests per second, not totals: 6 requests in 30 seconds (0.2) lose to 2 in 5
    // seconds (0.4). Skipping an age of zero also avoids a division by zero.
    if (age <= 0 || float(entry->second.numRequests) / age >= lowest) continue;
    lowest = float(entry->second.numRequests) / age;
    rarest = entry;
  }
  // Drops only the manager's share; whoever still holds the bundle keeps it.
  if (rarest != bundles_.end()) bundles_.erase(rarest);
}

}  // namespace nuvo
