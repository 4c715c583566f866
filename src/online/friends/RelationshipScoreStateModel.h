#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/models/SharedStateModel.h"

namespace nuvo {

struct ScoreData {
  std::string playerId;
  int score = 0;

  std::string ToString() const;
};
NUVO_RECORD(ScoreData, playerId, score);

/// The friends' scores on one level.
struct RelationshipScoreStateData {
  /// The level's.
  std::string id;
  std::vector<ScoreData> scores;

  static const char* GetTableName() { return "relationship_score_state"; }
  const std::string& GetId() const { return id; }
  std::string ToLogString() const;
};
NUVO_RECORD(RelationshipScoreStateData, id, scores);

/// The levels whose scores arrived.
struct RelationshipsScoresUpdateSignal : Signal<std::set<std::string>> {};

class RelationshipScoreStateModel : public SharedStateModel<RelationshipScoreStateData> {
 public:
  static const char* GetTableName() { return RelationshipScoreStateData::GetTableName(); }
  /// Nothing when the level has no record.
  std::optional<std::vector<ScoreData>> GetScores(std::string_view levelConfigId) const;
};

}  // namespace nuvo
