#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/flow/Promise.h"
#include "online/teams/TeamRecords.h"

namespace nuvo {

/// With the team's total, whenever the server reports it.
struct TeamScoreUpdatedSignal : Signal<int> {};
struct RankChangedSignal : Signal<RankChange> {};

/// Teams on the game server. A request that fails, or whose answer cannot be read, rejects with that answer.
class ITeamSyncService {
 public:
  virtual ~ITeamSyncService() = default;

  virtual Promise<std::vector<TeamData>> GetTeamsByName(const std::string& namePrefix) = 0;
  virtual Promise<std::vector<TeamData>> GetTopTeams(bool calcRankChanges) = 0;
  /// Of the player's team.
  virtual Promise<std::vector<TeamStateData>> GetTeamTopPlayers() = 0;
  /// The server has no such request yet, so it rejects.
  virtual Promise<RankChange> CheckRankChanges() = 0;
  virtual Promise<TopData> RefreshTopIds() = 0;
  /// With an empty id the server chooses.
  virtual Promise<TeamStateData> JoinTeam(const std::string& teamId) = 0;
  /// Rejects with the last known total, as text.
  virtual Promise<TeamData> GetTeamData(const std::string& teamId) = 0;
  /// Resolves with the team's new total.
  virtual Promise<int> UpdateTeamScore(int scoreToAdd) = 0;
  virtual TimeSpan TimeUntilNextTeamScoreReset() const = 0;
};

}  // namespace nuvo
