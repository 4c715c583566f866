/*
 * Translates each kind of team request into a name, a path under "teams" and, for the kinds that
 * change something, a body, and passes it to Send of the base class. The player's name and picture
 * come from the social state and the team that scores from the team state; the rest comes from the
 * arguments.
 */
#include "online/teams/TeamSyncConnectionHandler.h"

#include "online/social/SocialStateModel.h"
#include "online/teams/TeamStateModel.h"

namespace nuvo {

// The callback and arguments are taken by value because a coroutine may go on after its caller's
// objects are gone.
Routine TeamSyncConnectionHandler::SendRequest(TeamRequestType type, RequestCallback callback, Arguments arguments) {
  co_await Send(BuildTeamRequest(type, arguments), std::move(callback));
}

std::optional<ConnectionHandler::Request> TeamSyncConnectionHandler::BuildTeamRequest(
    TeamRequestType type, const Arguments& arguments) const {
  const TeamData& team = arguments.teamData;
  ServerPath teams("teams");
  const auto withPlayer = [this](ServerPath& path) {
    path.Query("playerName", socialStateModel->GetPlayerName());
    return path.Query("playerImage", socialStateModel->GetProfileImage().value);
  };

  switch (type) {
    case TeamRequestType::AddTeam:
      return Request{"AddTeamRequest", withPlayer(teams), team.ToString()};
    case TeamRequestType::JoinTeam:
      return Request{"JoinTeamRequest", withPlayer(teams.Segment(team.id).Segment("players")), kEmptyBody};
    case TeamRequestType::GetTeamsByName:
      return Request{"GetTeamsByNameRequest", teams.Query("query", arguments.name)};
    case TeamRequestType::GetTeamLeaderboard:
      return Request{"GetTopTeamsRequest",
                     teams.Segment("leaderboard").Query("rankChange", arguments.calcRankChanges ? "True" : "False")};
    case TeamRequestType::GetPlayersLeaderboard:
      return Request{"GetTopPlayersRequest", teams.Segment(team.id).Segment("leaderboard")};
    case TeamRequestType::GetTop:
      return Request{"GetTopRequest", teams.Segment(team.id).Segment("top").Query("country", team.teamInfo.countryId)};
    case TeamRequestType::GetTeam:
      return Request{"GetTeamRequest", teams.Segment(team.id)};
    case TeamRequestType::UpdateScore:
      // Segment and Query change `teams` itself, so the result of the chain can be dropped. Team 7
      // with 30 points gives the segments teams, 7 and score, with the query score=30.
      teams.Segment(teamStateModel->GetTeamId()).Segment("score").Query("score", std::to_string(arguments.score));
      return Request{"UpdateScoreRequest", teams, kEmptyBody};
  }
  // Reached only by a value outside the enumeration, such as 0, since the kinds start at 1.
  return std::nullopt;
}

}  // namespace nuvo
