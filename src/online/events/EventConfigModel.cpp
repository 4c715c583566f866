/*
 * Writes event configurations out for the log and hands out their prizes with the best first. The
 * prize getters sort a copy, so the stored configuration keeps its own order, and an unknown event
 * gives an empty list.
 */
#include "online/events/EventConfigModel.h"

#include <algorithm>

#include "data/database/StoredRecord.h"
#include "util/CollectionExtensions.h"

namespace nuvo {

NUVO_STORED_RECORD(EventConfigData);

std::string EventPrizeData::ToString() const {
  return fmt::format("[EventPrizeData: ItemId={}, Value={}]", prize.ToString(), value);
}

std::string EventConfigData::ToLogString() const {
  using ICollectionExtensions::ArrayString;
  return fmt::format(
      "EventConfigData: Id: {}, Name: {}, Description: {}, ObjectiveId: {}, StartTime: {}, EndTime: {}, "
      "\n\t\t\tLevels: "
      "{}, AffinityItems: {}, Rank Prizes: {}, Progression Prizes: {}, Assets: {}, Properties:{}",
      id, name, description, objectiveId, FormatDateTime(startTime), FormatDateTime(endTime), ArrayString(levels),
      ArrayString(affinityItems), ArrayString(rankPrizes), ArrayString(progressionPrizes), ArrayString(assets),
      ArrayString(properties));
}

std::vector<EventPrizeData> EventConfigModel::GetProgressionPrizes(std::string_view eventId) const {
  std::vector<EventPrizeData> prizes = GetConfig(eventId).progressionPrizes;
  // Scores of 100, 500 and 300 come out as 500, 300, 100. The sort is not stable, so equal scores
  // have no fixed order.
  std::ranges::sort(prizes, std::greater(), &EventPrizeData::value);
  return prizes;
}

std::vector<EventPrizeData> EventConfigModel::GetRankPrizes(std::string_view eventId) const {
  std::vector<EventPrizeData> prizes = GetConfig(eventId).rankPrizes;
  // Here the value is a rank, where 1 beats 2, hence the opposite direction.
  std::ranges::sort(prizes, std::less(), &EventPrizeData::value);
  return prizes;
}

}  // namespace nuvo
