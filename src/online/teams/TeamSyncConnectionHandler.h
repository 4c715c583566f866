#pragma once

#include <optional>
#include <string>

#include "online/connection/ConnectionHandler.h"
#include "online/teams/TeamRecords.h"

namespace nuvo {

class TeamStateModel;

/// The requests under the server's path "teams".
class TeamSyncConnectionHandler : public ConnectionHandler {
 public:
  enum class TeamRequestType {
    AddTeam = 1,
    JoinTeam,
    GetTeamsByName,
    GetTeamLeaderboard,
    GetPlayersLeaderboard,
    GetTop,
    GetTeam,
    UpdateScore
  };

  /// Each kind reads only what it needs.
  struct Arguments {
    /// The points to add.
    int score = 0;
    TeamData teamData;
    /// The start of a team's name.
    std::string name;
    bool calcRankChanges = false;
  };

  Routine SendRequest(TeamRequestType type, RequestCallback callback, Arguments arguments);

 private:
  std::optional<Request> BuildTeamRequest(TeamRequestType type, const Arguments& arguments) const;

  Inject<TeamStateModel> teamStateModel{this};
};

}  // namespace nuvo
