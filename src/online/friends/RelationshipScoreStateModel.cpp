/*
 * Makes the friends' scores storable and readable in logs, and looks them up by level.
 */
#include "online/friends/RelationshipScoreStateModel.h"

#include <fmt/format.h>

#include "data/database/StoredRecord.h"
#include "util/CollectionExtensions.h"

namespace nuvo {

NUVO_STORED_RECORD(RelationshipScoreStateData);

std::string ScoreData::ToString() const { return fmt::format("[ScoreData: playerId={}, score={}]", playerId, score); }

std::string RelationshipScoreStateData::ToLogString() const {
  return fmt::format("[RelationshipScoreStateData: id={}, scores={}]", id, ICollectionExtensions::ArrayString(scores));
}

std::optional<std::vector<ScoreData>> RelationshipScoreStateModel::GetScores(std::string_view levelConfigId) const {
  const auto level = GetSharedStateItem(levelConfigId);
  // Keeps two cases apart: a level without a record gives nullopt, a record without scores gives
  // an empty list.
  return level ? std::optional(level->scores) : std::nullopt;
}

}  // namespace nuvo
