/*
 * Finds the rank that an amount of experience earns by scanning every configured rank, and formats
 * ranks for the log.
 */
#include "data/progress/RankConfigModel.h"

#include "data/database/StoredRecord.h"
#include "util/CollectionExtensions.h"

namespace nuvo {

using ICollectionExtensions::ArrayString;

NUVO_STORED_RECORD(RankConfigData);

std::string RankConfigData::ToLogString() const {
  return fmt::format("RankConfigData: Id:{}, Name: {}, Xp:{}, RankUpTextId:{}, Index:{},Restrictions:{},Properties:{}",
                     id, name, xp, rankUpTextId, index, ArrayString(restrictions), ArrayString(properties));
}

std::optional<RankConfigData> RankConfigModel::GetRankForXp(int xp) const {
  const RankConfigData* best = nullptr;
  // With thresholds 0, 100 and 200, 200 xp earns the rank at 100, and 0 xp earns none.
  for (const RankConfigData& rank : configs_)
    if (rank.xp < xp && (!best || rank.xp >= best->xp)) best = &rank;
  return CopyOf(best);
}

}  // namespace nuvo
