/*
 * Answers what an item gives and which items a program has, as copies that callers can change
 * without touching the configuration.
 */
#include "data/rewards/RewardItemConfigModel.h"

#include "data/database/StoredRecord.h"

namespace nuvo {

NUVO_STORED_RECORD(RewardItemConfigData);

GameElements RewardItemConfigModel::GetRewardsForItem(std::string_view id) const {
  return GetItemById(id).value_or(RewardItemConfigData{}).rewards;
}

std::vector<RewardItemConfigData> RewardItemConfigModel::GetRewards(std::string_view programId) const {
  return ByIndex([&](const RewardItemConfigData& item) { return item.rewardConfigId == programId; });
}

}  // namespace nuvo
