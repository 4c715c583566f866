/*
 * Declares the match as a stored record and writes match data as text for logs.
 */
#include "online/matches/MatchStateData.h"

#include "data/database/StoredRecord.h"
#include "util/LogText.h"

namespace nuvo {

NUVO_STORED_RECORD(MatchStateData);

std::string LevelMatchData::ToString() const {
  // Without a level the id prints as empty text.
  return fmt::format("[LevelMatchData: LevelConfigId={}, Seed={}]", levelConfigId.value_or(""), seed);
}

std::string MatchStateData::ToLogString() const {
  return fmt::format("MatchStateData: LevelData:{}, Players:{}", LogText(levelMatchData), ToJsonText(playersMatchData));
}

}  // namespace nuvo
