/*
 * Shares bundle loads between overlapping requests and lists the items that are being loaded. The
 * map holds weak pointers, so it keeps no load alive by itself.
 */
#include "characters/assets/ItemBundles.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "data/items/AssetData.h"
#include "engine/resources/BundleCache.h"

namespace nuvo {
namespace {

// Already finished, with an error and no bundle, so callers handle it like other failed loads.
std::shared_ptr<BundleLoad> RefusedLoad(const std::string& path) {
  const auto load = std::make_shared<BundleLoad>();
  load->error = fmt::format("{}: it lies outside the items' folder", path);
  load->Finish();
  return load;
}

}  // namespace

std::string ItemBundles::AssetBundlePath() { return ItemsFolder().string() + "/"; }

std::shared_ptr<BundleLoad> ItemBundles::DownloadAssetBundle(const std::string& path, int version) {
  if (!StaysInItemsFolder(path)) return RefusedLoad(path);
  // Without this the map would keep an entry for each path and version ever asked for.
  std::erase_if(dicAssetBundleRefs_, [](const auto& entry) { return entry.second.expired(); });
  std::weak_ptr<BundleLoad>& shared = dicAssetBundleRefs_[{path, version}];
  std::shared_ptr<BundleLoad> load = shared.lock();
  if (!load) shared = load = LoadBundle(AssetBundlePath() + path, version);
  return load;
}

bool ItemBundles::AllDownloadTaskFinished() const {
  return std::ranges::all_of(dicAssetBundleRefs_, [](const auto& entry) {
    const auto load = entry.second.lock();
    return !load || load->IsDone();
  });
}

void ItemBundles::EndItem(const std::string& id) {
  // Takes out one entry only, so an item requested twice counts as loading until its second
  // answer.
  if (const auto found = std::ranges::find(listDownloadId_, id); found != listDownloadId_.end())
    listDownloadId_.erase(found);
}

}  // namespace nuvo
