/*
 * Gives the achievement and leaderboard records their storage code and a one-line text for logs.
 */
#include "online/social/GamesServiceCatalogues.h"

#include <fmt/format.h>

#include "data/database/StoredRecord.h"

namespace nuvo {

NUVO_STORED_RECORD(AchievementsConfigData);
NUVO_STORED_RECORD(LeaderboardConfigData);

std::string AchievementsConfigData::ToLogString() const {
  // A doubled brace prints as a single one, so the text is enclosed in one pair.
  return fmt::format("{{ Achievement: id:{} name:{} achievementId:{}progress:{} store:{}}}", id, name, achievementId,
                     progress, store);
}

std::string LeaderboardConfigData::ToLogString() const {
  return fmt::format("{{ LeaderboardConfigData: id:{} name:{} leaderboardId:{} store:{}}}", id, name, leaderboardId,
                     store);
}

}  // namespace nuvo
