/*
 * Registers hand-run checks of the games service, events, regions and teams, and turns their
 * answers into row results or log lines. OnInjected binds each test to its suite, and a later tap
 * starts the call. Where a promise is involved, the answer is handled in a continuation, after the
 * test itself has returned. The tests that need an event take the first entry of a list, so they
 * depend on their preconditions to rule out an empty one.
 */
#include "devtools/qa/suites/OnlineSuites.h"

#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "kernel/log/EngineLogger.h"
#include "online/connection/NetworkCheck.h"
#include "online/events/EventSystemService.h"
#include "online/regions/RegionalService.h"
#include "online/social/ISocialService.h"
#include "online/social/SocialStateModel.h"
#include "online/teams/ITeamSyncService.h"
#include "util/CollectionExtensions.h"

namespace nuvo {
namespace {

// Builds the continuation for both leaderboard tests. The callback is copied into it because the
// answer outlasts the test's call; the heading is kept as a bare pointer, so it has to be a string
// literal or live as long.
auto ReportLeaderboard(const TestCallback& report, const char* heading) {
  return [report, heading](const EventLeaderboardData& board) {
    // A resolved promise can still carry a failure, so this is checked before the rank and data
    // are used.
    if (board.failure) return report({TestCaseResultCode::Failure, *board.failure});
    report({TestCaseResultCode::Success,
            fmt::format("{}\n{}:{}\n{}:{}", heading, "Player Rank:", board.rank,
                        "Leaderboard data:", ICollectionExtensions::ArrayString(board.leaderboardData))});
  };
}

}  // namespace

void SocialTestSuite::OnInjected() {
  const auto add = [this](std::string label, void (ISocialService::*call)(), const char* expected) {
    const auto test = [this, call, expected](const TestCallback& report) {
      std::invoke(call, *socialService);
      // The service calls return nothing to judge by, so the row turns inconclusive and tells the
      // tester what to look for.
      report({TestCaseResultCode::Inconclusive, expected});
    };
    // The connection is read here, while the suite is built, and stays fixed: a suite built
    // offline reports CannotArrange at every tap.
    AddTest(test, std::move(label), "", networkCheck->HasInternetConnection(), "No network connection");
  };
  // Every platform other than Android gets the Game Center label.
  const std::string service = Application::kPlatform == RuntimePlatform::Android ? "GooglePlay" : "Game Center";
  add("Connect to " + service, &ISocialService::Init, "Expecting user to see native UI notifying of connection");
  add("Show Leaderboard", &ISocialService::ShowLeaderboard, "Expecting user to see native UI popup");
  add("Show Achievements", &ISocialService::ShowAchievements, "Expecting user to see native UI popup");
}

void RequestsTestSuite::OnInjected() {
  const auto add = [this](const char* line, TestCaseResult result) {
    const auto test = [this, line, result](const TestCallback& report) {
      logger->Log(line);
      report(result);
    };
    AddTest(test, "");
  };
  add("Dummy test", {TestCaseResultCode::Success, "Success!"});
  add("Dummy failing test", {TestCaseResultCode::Failure, "Failed"});
}

void EventsTestSuite::OnInjected() {
  using Suite = EventsTestSuite;
  const TestPrecondition network{[this] { return networkCheck->HasInternetConnection(); }, "No Network Connection"};
  const TestPrecondition available{[this] { return eventSystemService->HaveAvailableEvents(); }, "No Available Events"};
  const TestPrecondition current{[this] { return eventSystemService->HaveCurrentEvents(); }, "No Current Events"};
  const TestPrecondition name{[this] { return !socialStateModel->GetPlayerName().empty(); },
                              "Cannot register to an event without a defined player name"};
  const auto add = [this](auto test, const char* label, std::vector<TestPrecondition> preconditions) {
    // The binding holds a bare pointer to the suite, so the suite must outlive any run of its
    // tests.
    AddTest(std::bind_front(test, this), label, "", std::move(preconditions));
  };
  if (name.preCondition()) add(&Suite::SetPlayerName, "Set Player Name", {});
  // The order decides the message: offline, with no events and no name, the row says "No Network
  // Connection" and the other two are not asked.
  add(&Suite::RegisterToEvent, "Register to Event", {network, available, name});
  add(&Suite::GetTopLeaderboard, "Get top leaderboard", {network, current});
  add(&Suite::GetNeighborsLeaderboard, "Get neighbors leaderboard", {network, current});
  add(&Suite::UpdateEventScore, "Update Event Score", {network, current});
}

void EventsTestSuite::SetPlayerName(const TestCallback& report) {
  const std::string name = fmt::format("TestUser{}", Random::Range(100, 1000));
  // The generated name replaces the player's name in the model and stays there after the test.
  socialStateModel->SetPlayerName(name);
  report({TestCaseResultCode::Success, "Set player name: " + name});
}

void EventsTestSuite::RegisterToEvent(const TestCallback& report) {
  // Taking the first event needs a non-empty list, which the `available` precondition checks at
  // the same tap.
  eventSystemService->RegisterToEvent(eventSystemService->GetAvailableEvents().at(0).id)
      .Then(this, [report](const EventStateData& state) { report({TestCaseResultCode::Success, state.ToLogString()}); })
      .Catch(this, ReportFailure(report));
}

void EventsTestSuite::GetTopLeaderboard(const TestCallback& report) {
  eventSystemService->GetTopLeaderboard(CurrentEventId()).Then(this, ReportLeaderboard(report, "Got Top leaderboard:"));
}

void EventsTestSuite::GetNeighborsLeaderboard(const TestCallback& report) {
  eventSystemService->GetRankAndNeighbours(CurrentEventId())
      .Then(this, ReportLeaderboard(report, "Got Neighbors leaderboard:"))
      .Catch(this, ReportFailure(report));
}

void EventsTestSuite::UpdateEventScore(const TestCallback&) {
  eventSystemService->UpdateEventScore(CurrentEventId(), 10);
}

// Callers need the `current` precondition, since at(0) has no entry to give when the list is
// empty.
std::string EventsTestSuite::CurrentEventId() { return eventSystemService->GetCurrentEvents().at(0).id; }

void TeamsTestSuite::OnInjected() {
  AddTest(std::bind_front(&TeamsTestSuite::GetCountry, this), "Get Country");
  AddTest(std::bind_front(&TeamsTestSuite::GetTeamsByName, this), "Get Teams by name");
}

void TeamsTestSuite::GetCountry(const TestCallback& report) {
  regionalService->GetCountryName(true)
      .Then(this, [report](const std::string& name) { report({TestCaseResultCode::Success, "Country name:" + name}); })
      .Catch(this, ReportFailure(report));
}

void TeamsTestSuite::GetTeamsByName(const TestCallback&) {
  // The teams found go to the log, one line each; no result is reported, so the row keeps its
  // look.
  teamSyncService->GetTeamsByName("I").Then(this, [this](const std::vector<TeamData>& teams) {
    for (const TeamData& team : teams) logger->Log(team.ToString());
  });
}

void TeamsTestSuite::JoinTeam(const std::string& teamId) {
  teamSyncService->JoinTeam(teamId).Then(this,
                                         [this](const TeamStateData& state) { logger->Log(JsonText(ToJson(state))); });
}

void TeamsTestSuite::GetTeamData(const std::string& teamId) {
  teamSyncService->GetTeamData(teamId).Then(this, [this](const TeamData& team) { logger->Log(team.ToString()); });
}

}  // namespace nuvo
