/*
 * Keeps the claims of all programs in one list and derives from it where each program stands. The
 * queries build on one another: claims lead to their items, these to the last item, and NextReward
 * moves on from there by RewardSkip. ClaimReward appends and saves, while ResetRewards changes
 * only the memory and relies on a later save.
 */
#include "data/rewards/RewardStateModel.h"

#include <algorithm>
#include <climits>

#include "data/database/StoredRecord.h"
#include "data/rewards/RewardConfigModel.h"
#include "data/time/ServerTime.h"
#include "engine/core/Log.h"
#include "util/CollectionExtensions.h"

namespace nuvo {

NUVO_STORED_RECORD(RewardStateData);

std::string RewardStateData::ToLogString() const {
  return fmt::format("[RewardStateData: rewards={}]", rewards.size());
}

std::vector<RewardItemData> RewardStateModel::GetRewardHistory(std::string_view programId) const {
  std::vector<RewardItemData> claims = data_.rewards;
  std::erase_if(claims, [&](const RewardItemData& claim) {
    const RewardItemConfigData* item = rewardItemConfigModel->FindConfig(claim.rewardItemConfigId);
    // The claim and the item's present configuration must both name the program, so an item moved
    // to another program drops out of the history. Its claim stays in the stored list.
    return claim.rewardConfigId != programId || !item || item->rewardConfigId != programId;
  });
  return claims;
}

std::vector<RewardItemConfigData> RewardStateModel::GetRewardItemHistory(std::string_view programId) const {
  return ICollectionExtensions::Select(GetRewardHistory(programId), [&](const RewardItemData& claim) {
    // GetRewardHistory has already dropped claims whose item is unknown, so this finds a real
    // item.
    return rewardItemConfigModel->GetConfig(claim.rewardItemConfigId);
  });
}

std::vector<int> RewardStateModel::GetRewardIndexHistory(std::string_view programId) const {
  return ICollectionExtensions::Select(GetRewardItemHistory(programId), &RewardItemConfigData::index);
}

std::optional<RewardItemConfigData> RewardStateModel::GetLastReward(std::string_view programId) const {
  const auto items = GetRewardItemHistory(programId);
  if (items.empty()) return {};
  return items.back();
}

int RewardStateModel::GetLastRewardIndex(std::string_view programId) const {
  return GetLastReward(programId).value_or(RewardItemConfigData{}).index;
}

std::string RewardStateModel::GetLastRewardedDate(std::string_view programId) const {
  const auto claims = GetRewardHistory(programId);
  return claims.empty() ? "2015-01-01T00:00:00Z" : claims.back().rewardDate;
}

TimeSpan RewardStateModel::TimeSinceLastReward(std::string_view programId) const {
  return serverTime->GetLocalTime() - ServerTime::ToLocal(GetLastRewardedDate(programId));
}

int RewardStateModel::RewardSkip(std::string_view programId) const {
  const RewardConfigData& program = rewardConfigModel->GetConfig(programId);
  if (program.rewardType != RewardType::Advent) return 1;
  if (program.delays.size() != 1) {
    Log::Error(
        "RewardConfigId {} is Advent but has more than one delay or none at all, set to only have one delay value",
        programId);
    // With 0, NextReward stays on the item claimed last.
    return 0;
  }
  // Ruled out here because the delay is a divisor below.
  if (program.delays[0] <= 0) {
    Log::Error("RewardConfigId {} is Advent but its delay is not above 0", programId);
    return 1;
  }
  const bool inDays = program.delayType == DelayType::Days;
  const DateTime now = inDays ? ServerTime::GetDateStart(serverTime->GetLocalTime()) : serverTime->GetLocalTime();
  const double hours = ToSeconds(now - ServerTime::ToLocal(GetLastRewardedDate(programId))) / 3600;
  // With a delay of 2 in Hours, 5 hours since the last claim give 2.5 and so 2 items. Less than
  // one period still moves on by 1, and the upper bound keeps the cast within int.
  return int(std::clamp(hours / (inDays ? 24 : 1) / program.delays[0], 1.0, double(INT_MAX)));
}

std::optional<RewardItemConfigData> RewardStateModel::NextReward(std::string_view programId) const {
  const auto items = rewardItemConfigModel->GetRewards(programId);
  if (items.empty()) {
    Log::Error("RewardConfigId {} has no items", programId);
    return {};
  }
  const size_t skip = RewardSkip(programId);
  const auto last = GetLastReward(programId);
  if (!last) return items[0];
  // A sequence moves on by one and a calendar that runs out starts again, so both come back to the first item.
  const size_t next = std::ranges::find(items, last->id, &RewardItemConfigData::id) - items.begin() + skip;
  // Positions in the sorted list count here, not the index field. Of 5 items with the last claim
  // at position 3, a skip of 1 gives position 4; a skip of 2 or more runs past the end and gives
  // the first.
  return items[next < items.size() ? next : 0];
}

bool RewardStateModel::ClaimReward(std::string programId, std::string itemId) {
  const bool claimedBefore = std::ranges::any_of(data_.rewards, [&](const RewardItemData& claim) {
    return claim.rewardConfigId == programId && claim.rewardItemConfigId == itemId;
  });
  // The reset must come before the append, or it would remove the new claim too. After claims of
  // A, B and C, claiming A again leaves just that new A.
  if (claimedBefore) ResetRewards(programId);
  // With the time played since the server was last met, or the wait would count from then and soon be over for good.
  data_.rewards.push_back({itemId, programId, serverTime->GetAsServerString()});
  return Save();
}

void RewardStateModel::ResetRewards(std::string_view programId) {
  // Matches by program id alone, so claims that the history leaves out go as well.
  std::erase_if(data_.rewards, [&](const RewardItemData& claim) { return claim.rewardConfigId == programId; });
}

}  // namespace nuvo
