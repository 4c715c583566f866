/*
 * Formats a collectible's record for the log and lists all collectibles by id.
 */
#include "data/items/CollectibleConfigModel.h"

#include <strings.h>

#include <algorithm>

#include "data/database/StoredRecord.h"
#include "util/CollectionExtensions.h"

namespace nuvo {

using ICollectionExtensions::ArrayString;

NUVO_STORED_RECORD(CollectibleConfigData);

std::string CollectibleConfigData::ToLogString() const {
  return fmt::format("CollectibleConfigData: Id:{}, Name: {}, Assets: {}, Properties:{}", id, name, ArrayString(assets),
                     ArrayString(properties));
}

std::vector<CollectibleConfigData> CollectibleConfigModel::GetAllCollectible() const {
  std::vector<CollectibleConfigData> all = configs_;
  // Letter case is ignored, and ids that differ only in case keep their stored order. Digits
  // compare one by one, so "c10" comes before "c2".
  std::ranges::stable_sort(all, [](auto& a, auto& b) { return strcasecmp(a.id.c_str(), b.id.c_str()) < 0; });
  return all;
}

}  // namespace nuvo
