/*
 * Declares the service behind the team requests. The promise-returning overrides answer later,
 * while `TimeUntilNextTeamScoreReset` returns its value directly. Requests are described by a
 * kind, an argument set and a reader that turns the JSON answer into the promised type, which is
 * what the two `Ask` templates take. The connection, the player's team state, the region, the
 * server's time and the parameters are injected, so callers pass only what is particular to one
 * request.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/flow/RoutineHost.h"
#include "online/teams/ITeamSyncService.h"
#include "online/teams/TeamSyncConnectionHandler.h"

namespace nuvo {

// Declarations are enough here because the header only names these types inside `Inject`. Code
// that calls their methods has to include their headers.
class GeneralParameterConfigModel;
class RegionalService;
class ServerTime;

class TeamSyncService : public ITeamSyncService, public Injectable {
 public:
  Promise<std::vector<TeamData>> GetTeamsByName(const std::string& namePrefix) override;
  Promise<std::vector<TeamData>> GetTopTeams(bool calcRankChanges) override;
  Promise<std::vector<TeamStateData>> GetTeamTopPlayers() override;
  Promise<RankChange> CheckRankChanges() override;
  Promise<TopData> RefreshTopIds() override;
  Promise<TeamStateData> JoinTeam(const std::string& teamId) override;
  Promise<TeamData> GetTeamData(const std::string& teamId) override;
  Promise<int> UpdateTeamScore(int scoreToAdd) override;
  TimeSpan TimeUntilNextTeamScoreReset() const override;

 private:
  using Kind = TeamSyncConnectionHandler::TeamRequestType;
  using Arguments = TeamSyncConnectionHandler::Arguments;

  /// `operation` is for the log. `read` throws JsonError for an answer that will not do.
  template <class T>
  Promise<T> Ask(
      Kind kind, std::string operation, Arguments arguments,
      T (*read)(const Json&) = [](const Json& answer) { return FromJson<T>(answer); });
  /// Asks once the player's country is known.
  template <class T>
  Promise<T> AskWithCountry(Kind kind, std::string operation, bool calcRankChanges);
  void NotifyTeamScoreIsUpdated(int total);

  RoutineHost routines_;

  Inject<TeamStateModel> teamStateModel{this};
  Inject<TeamSyncConnectionHandler> connectionHandler{this};
  Inject<RegionalService> regionalService{this};
  Inject<ServerTime> serverTime{this};
  Inject<GeneralParameterConfigModel> parameters{this};
  Inject<TeamScoreUpdatedSignal> teamScoreUpdatedSignal{this};
};

}  // namespace nuvo
