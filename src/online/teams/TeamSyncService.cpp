/*
 * Offers the team operations as promises, each settled by one answer of the server. Ask sends a
 * request and reads its answer; AskWithCountry does the same once the regional service has
 * replied. A successful join puts the membership into the team model. Totals from the server pass
 * through NotifyTeamScoreIsUpdated, which stores them before it signals them, and GetTeamData
 * falls back on the stored total when its request fails.
 */
#include "online/teams/TeamSyncService.h"

#include <chrono>

#include "data/settings/BRPlayerPrefs.h"
#include "data/settings/GeneralParameterConfigModel.h"
#include "data/time/ServerTime.h"
#include "online/connection/Answers.h"
#include "online/regions/RegionalService.h"
#include "online/teams/TeamStateModel.h"

namespace nuvo {
namespace {

constexpr std::string_view kTag = "<b><color=teal>TeamSyncService</color></b>";
// Written by NotifyTeamScoreIsUpdated and read by GetTeamData, which have to agree on it.
constexpr std::string_view kTeamScoreKey = "TeamScore";

// Throwing on a blank team id turns the answer into a rejection, so JoinTeam does not overwrite
// the stored membership with an empty one.
TeamStateData ReadMembership(const Json& answer) {
  TeamStateData membership = FromJson<TeamStateData>(answer);
  if (membership.teamInfo.id.empty()) throw JsonError("no team");
  return membership;
}

int ReadTeamScore(const Json& answer) { return FromJson<int>(RequireMember(answer, "score")); }

}  // namespace

template <class T>
Promise<T> TeamSyncService::Ask(Kind kind, std::string operation, Arguments arguments, T (*read)(const Json&)) {
  const Promise<T> promise;
  // Captures copies, since the answer can come after Ask has returned and its parameters are gone.
  const auto answered = [=](RequestResult result, const std::string& response) {
    Log::Info("{}: {}", kTag, AnswerLogLine("Handle" + operation + "Response", result, response));
    // An Ok result is not enough: the text must also get through `read`, or the promise rejects
    // with the raw response.
    const auto answer = result == RequestResult::Ok ? TryReadAnswer(response, read) : std::nullopt;
    answer ? promise.Resolve(*answer) : promise.Reject(response);
  };
  routines_.Run(connectionHandler->SendRequest(kind, answered, std::move(arguments)));
  return promise;
}

template <class T>
Promise<T> TeamSyncService::AskWithCountry(Kind kind, std::string operation, bool calcRankChanges) {
  // The caller gets this one promise for both steps, and a failure of either step rejects it.
  const Promise<T> promise;
  const auto reject = [promise](const std::string& reason) { promise.Reject(reason); };
  const auto ask = [=, this](const std::string& countryCode) {
    Log::Info("{}: CountryCode :{}", kTag, countryCode);
    // The team is read when the regional service has replied, not when the operation was called,
    // so a team joined in between counts.
    const TeamData team{.id = teamStateModel->GetTeamId(), .teamInfo = {.countryId = teamStateModel->GetTeamCountry()}};
    Ask<T>(kind, operation, {.teamData = team, .calcRankChanges = calcRankChanges})
        .Then(this, [promise](const T& answer) { promise.Resolve(answer); })
        .Catch(this, reject);
  };
  regionalService->GetCountryCode().Then(this, ask).Catch(this, reject);
  return promise;
}

Promise<std::vector<TeamData>> TeamSyncService::GetTeamsByName(const std::string& namePrefix) {
  return Ask<std::vector<TeamData>>(Kind::GetTeamsByName, "GetTeamsByName", {.name = namePrefix});
}

Promise<std::vector<TeamData>> TeamSyncService::GetTopTeams(bool calcRankChanges) {
  return AskWithCountry<std::vector<TeamData>>(Kind::GetTeamLeaderboard, "GetTopTeams", calcRankChanges);
}

Promise<std::vector<TeamStateData>> TeamSyncService::GetTeamTopPlayers() {
  return Ask<std::vector<TeamStateData>>(Kind::GetPlayersLeaderboard, "GetTopPlayers",
                                         {.teamData = {.id = teamStateModel->GetTeamId()}});
}

Promise<RankChange> TeamSyncService::CheckRankChanges() {
  return Promise<RankChange>::Rejected("Error : The server does not report rank changes");
}

Promise<TopData> TeamSyncService::RefreshTopIds() {
  // The team's id is part of the request's path, so without a team nothing is sent.
  if (!teamStateModel->PlayerHasATeam())
    return Promise<TopData>::Rejected("Error : Attempted to refresh the top ids before a team was joined");
  return AskWithCountry<TopData>(Kind::GetTop, "RefreshTopIds", false);
}

Promise<TeamStateData> TeamSyncService::JoinTeam(const std::string& teamId) {
  // An empty id goes out as "0", so the path keeps a filled segment for the team.
  return Ask(Kind::JoinTeam, "JoinTeam", {.teamData = {.id = teamId.empty() ? "0" : teamId}}, ReadMembership)
      .Then(this, [this](const TeamStateData& membership) { teamStateModel->SetState(membership); });
}

Promise<TeamData> TeamSyncService::GetTeamData(const std::string& teamId) {
  // A promise of its own is needed because a failure has to carry the stored total in place of the
  // server's answer: "120" after a last total of 120, "0" when none was stored.
  const Promise<TeamData> promise;
  const auto announce = [this, promise](const TeamData& team) {
    NotifyTeamScoreIsUpdated(team.score);
    promise.Resolve(team);
  };
  Ask<TeamData>(Kind::GetTeam, "GetTeamData", {.teamData = {.id = teamId}}).Then(this, announce).Catch(this, [promise] {
    promise.Reject(std::to_string(BRPlayerPrefs::GetValue(kTeamScoreKey, 0)));
  });
  return promise;
}

Promise<int> TeamSyncService::UpdateTeamScore(int scoreToAdd) {
  if (!teamStateModel->PlayerHasATeam())
    return Promise<int>::Rejected("Error : Attempted to update team score before a team was joined");
  return Ask(Kind::UpdateScore, "UpdateTeamScore", {.score = scoreToAdd}, ReadTeamScore)
      .Then(this, &TeamSyncService::NotifyTeamScoreIsUpdated);
}

void TeamSyncService::NotifyTeamScoreIsUpdated(int total) {
  // Stored before the signal, so a listener that asks for the team again and fails already gets
  // the new total.
  BRPlayerPrefs::SetValue(kTeamScoreKey, total);
  teamScoreUpdatedSignal->Dispatch(total);
}

TimeSpan TeamSyncService::TimeUntilNextTeamScoreReset() const {
  using std::chrono::days;
  // An unreadable server time falls back to the earliest date, so the result is still a valid
  // span.
  const DateTime utcNow = ParseDateTime(serverTime->GetAsServerString()).value_or(kMinDateTime);
  const std::string resetTime = parameters->GetString("TeamsResetTime", "00:00:00");
  // Joins the current day with the configured time; a time that cannot be parsed counts as
  // midnight at the start of that day.
  const DateTime reset = ParseDateTime(FormatDateTime(utcNow, "%Y-%m-%dT") + resetTime).value_or(floor<days>(utcNow));
  // A reset that has passed today moves to tomorrow. With "06:00:00" the result is one hour at
  // 05:00, zero at 06:00 exactly and 22 hours at 08:00.
  return (reset < utcNow ? reset + days(1) : reset) - utcNow;
}

}  // namespace nuvo
