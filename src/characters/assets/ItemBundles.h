#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nuvo {

struct BundleLoad;

/// The loads of item bundles that are under way for the girls, or for the boys.
class ItemBundles {
 public:
  /// The folder that the catalogue's paths start from.
  static std::string AssetBundlePath();

  /// Loads the bundle at a catalogue path. Requests that overlap in time share one load, and the bundle is unloaded
  /// when the last of them lets go. A path that leaves the folder is a failed load.
  std::shared_ptr<BundleLoad> DownloadAssetBundle(const std::string& path, int version);
  bool AllDownloadTaskFinished() const;

  /// An item counts as loading from its request until its answer. Characters change only while none does.
  void BeginItem(std::string id) { listDownloadId_.push_back(std::move(id)); }
  void EndItem(const std::string& id);
  const std::vector<std::string>& GetListDownloadIds() const { return listDownloadId_; }

 private:
  /// By path and version.
  std::map<std::pair<std::string, int>, std::weak_ptr<BundleLoad>> dicAssetBundleRefs_;
  std::vector<std::string> listDownloadId_;
};

}  // namespace nuvo
