/*
 * Plays teams, timed events and matches against a loopback game server and checks both what the
 * game keeps and the requests it sends. The fixtures build on OnlineTest: a test sets the server's
 * answers, the configs and the clock, calls a service, then lets Serve or Await run the game until
 * a condition holds or a promise settles. Models from Get are shared within a test, so its later
 * steps depend on the earlier ones.
 */
#include "data/progress/LevelStateModel.h"
#include "data/progress/ProgressStateModel.h"
#include "data/settings/BRPlayerPrefs.h"
#include "data/time/ServerTime.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextInput.h"
#include "online/events/EventSystemService.h"
#include "online/events/EventViews.h"
#include "online/realtime/LatencyData.h"
#include "online/realtime/RealtimeMessages.h"
#include "online/teams/RefreshTeamStateCommand.h"
#include "online/teams/TeamSyncConnectionHandler.h"
#include "tests/support/OnlineTest.h"

namespace nuvo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using TeamTest = OnlineTest;

TEST_F(TeamTest, JoiningScoringAndTheLeaderboards) {
  ITeamSyncService& teams = Get<ITeamSyncService>();
  // Without a team the score is refused before anything is sent: the request list below holds one
  // score request, from after the join.
  EXPECT_FALSE(Await(teams.UpdateTeamScore(25)));
  Get<SocialStateModel>().SetPlayerName("A B");
  ASSERT_TRUE(Await(teams.JoinTeam("")));
  EXPECT_EQ(Get<TeamStateModel>().GetTeamName(), "Team T");

  // The match ends with 25, and 25 is sent, but 145 is what gets stored, so the stored team score
  // is not the number sent.
  Get<MatchStateModel>().SetScore(25);
  mainContext.On<MatchEndSignal>().Run<RefreshTeamStateCommand>();
  Get<MatchEndSignal>().Dispatch();
  EXPECT_TRUE(Serve([] { return BRPlayerPrefs::GetValue("TeamScore", 0) == 145; }));

  // They overlap on one handler, and each still gets its own answer.
  const auto found = teams.GetTeamsByName("a &b");
  const auto players = teams.GetTeamTopPlayers();
  const auto leaders = teams.GetTopTeams(false);
  EXPECT_THAT(Await(teams.RefreshTopIds()).value().topTeams, ElementsAre("T"));
  EXPECT_EQ(Await(found).value().at(0).score, 145);
  EXPECT_EQ(Await(players).value().at(0).playerName, "Nuvo");
  EXPECT_TRUE(Await(leaders));
  // The requests overlap, so their order is open and only the set is compared. An empty team id
  // goes out as 0.
  EXPECT_THAT(server.RequestLines(),
              testing::UnorderedElementsAre(
                  "POST /teams/0/players?playerName=A%20B&playerImage=", "POST /teams/T/score?score=25",
                  "GET /teams?query=a%20%26b", "GET /teams/T/leaderboard", "GET /country",
                  "GET /teams/leaderboard?rankChange=False", "GET /teams/T/top?country=FR"));

  for (const char* answer : {"<html>", "null", "[7]"}) {
    server.On("/teams", {.body = answer});
    EXPECT_FALSE(Await(teams.JoinTeam("U"))) << answer;
    EXPECT_FALSE(Await(teams.UpdateTeamScore(1))) << answer;
    EXPECT_FALSE(Await(teams.GetTeamData("T"))) << answer;
    EXPECT_EQ(rejection, "145");
  }
  EXPECT_EQ(Get<TeamStateModel>().GetTeamId(), "T");
}

TEST_F(TeamTest, ANewTeamKeepsItsLetters) {
  const auto handler = mainContext.GetNew<TeamSyncConnectionHandler>();
  RoutineHost host;
  host.Run(handler->SendRequest(TeamSyncConnectionHandler::TeamRequestType::AddTeam, [](auto...) {},
                                {.teamData = {.teamInfo = {.name = "Звёзды"}}}));
  ASSERT_TRUE(Serve([&] { return !server.Requests().empty(); }));
  EXPECT_EQ(ParseJson(server.Requests()[0].body)["teamInfo"]["name"], "Звёзды");
}

TEST_F(TeamTest, ScoresResetDailyInUtc) {
  // The time left is reset minus now, wrapped to one day: 00:00 seen from 23:30 gives 30 minutes,
  // and equal times give 0 and not 24 hours. Text that is no time falls back to midnight, so noon
  // at 23:00 leaves 1 hour.
  const std::tuple<const char*, const char*, TimeSpan> kCases[] = {{"00:00:00", "23:30:00", 30min},
                                                                   {"00:00:00", "00:00:00", 0min},
                                                                   {"06:15:00", "06:00:00", 15min},
                                                                   {"noon", "23:00:00", 1h}};
  for (const auto& [reset, now, left] : kCases) {
    AddConfigs("general_parameter_config",
               fmt::format(R"([{{"id":"TeamsResetTime","type":"string","value":"{}"}}])", reset));
    Get<SyncConfigsSignal>().Dispatch({"general_parameter_config"});
    Get<ServerTime>().Set(fmt::format("2019-05-01T{}Z", now));
    EXPECT_EQ(Get<ITeamSyncService>().TimeUntilNextTeamScoreReset(), left) << reset << " " << now;
  }
}

class EventTest : public OnlineTest {
 protected:
  EventTest() {
    Configure({{"storageServer", server.Url("/storage")}, {"storageBucketId", "b"}});
    // A runs from 10:00 to 12:00 and B from 11:00 to 14:00 the next day, so they overlap for an
    // hour. B is listed first, so a pick by list order would give the wrong one at 11:30.
    AddConfigs("event_config", R"([
      {"id":"B", "startTime":"2019-05-01T11:00:00", "endTime":"2019-05-02T14:00:00"},
      {"id":"A", "startTime":"2019-05-01T10:00:00", "endTime":"2019-05-01T12:00:00",
       "assets":[{"assetType":3,"value":"banner"}, {"assetType":3,"value":"missing"}]}])");
    At("09:00");
  }

  EventSystemService& At(std::string_view time) {
    Get<ServerTime>().Set(fmt::format("2019-05-01T{}:00", time));
    return Get<EventSystemService>();
  }
};

TEST_F(EventTest, OneEventFollowsAnother) {
  std::vector<std::string> ended;
  // The listener asks again from inside the signal. The event must count as ended before the
  // signal goes out, or that call would report it again; the limit of five stops such a loop so
  // that the test can fail.
  Get<EventEndedSignal>().Listen(nullptr, [&](const std::string& id) {
    ended.push_back(id);
    if (ended.size() < 5) Get<EventSystemService>().GetAvailableEvents();
  });
  EXPECT_THAT(At("09:00").GetAvailableEvents(), IsEmpty());
  EXPECT_EQ(At("11:30").GetAvailableEvents().at(0).id, "A");
  EXPECT_EQ(At("12:30").GetAvailableEvents().at(0).id, "B");
  EXPECT_THAT(ended, ElementsAre("A"));

  // B ends at 14:00 the next day. At 13:30 that is 24 h 30 min away, so the day format is used; an
  // hour later 23 h 30 min are left and the hour format takes over.
  EXPECT_EQ(At("13:30").TimeUntilEventEndsFormatted("B", "{0}d", "{0}h{1}m{2}s"), "1d");
  EXPECT_EQ(At("14:30").TimeUntilEventEndsFormatted("B", "{0}d", "{0}h{1}m{2}s"), "23h30m0s");
  EXPECT_EQ(At("14:30").TimeUntilEventEndsFormatted("unknown", "{0}d", "{0}h"), "");
  EXPECT_EQ(At("14:30").GetRandomLevelForEvent("B"), "");
  EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(EventTest, APlayerRegistersScoresAndConcludes) {
  ASSERT_TRUE(Connect());
  EventSystemService& events = At("10:30");
  // The picture must be on the server before Build makes the views that ask for it. The asset
  // named missing gets no picture here, and Prize stays without a texture.
  server.On("/storage/b/banner", {.body = Texture::Create(4, 2)->EncodePng()});
  const Ref<Node> screen = Build(R"({
    "EventAvailableView": {"bannerImage": "Banner", "prizeImage": "Prize"},
    "EventPlayerNameView": {"nameTextInput": "."}, "TextInput": {"text": " "},
    "children": [{"name": "Banner", "RawImage": {}}, {"name": "Prize", "RawImage": {}}]})");
  EXPECT_TRUE(Serve([&] {
    return screen->FindChild("Banner")->Get<RawImage>()->texture &&
           events.CheckEventState() == EventDispatch::showAvailable;
  }));
  EXPECT_FALSE(screen->FindChild("Prize")->Get<RawImage>()->texture);

  // The field still holds a blank, so this click registers nobody; the list below has one
  // registration, for Ann.
  screen->Get<EventPlayerNameView>()->OnClick();
  screen->Get<TextInput>()->text = "Ann";
  screen->Get<EventPlayerNameView>()->OnClick();
  ASSERT_TRUE(Serve([&] { return events.HaveCurrentEvents(); }));
  // 80 followed by 50 keeps 80, as the neighbours request shows, and neither call sends a request
  // of its own under /events.
  events.UpdateEventScore("A", 80);
  events.UpdateEventScore("A", 50);
  EXPECT_EQ(Await(events.GetTopLeaderboard("A"))->rank, 2);
  EXPECT_EQ(Await(events.GetRankAndNeighbours("A")).value().leaderboardData.size(), 2u);
  EXPECT_THAT(server.RequestLines("/events"),
              ElementsAre("POST /events/A/players/77?playerName=Ann", "GET /events/A/bucket/4/leaderboard/top",
                          "GET /events/A/bucket/4/leaderboard/neighbors?score=80"));

  // A ended at 12:00 and stays listed as ended until it is marked concluded. At moves the one
  // shared clock, so events sees the new time too.
  EXPECT_EQ(At("12:30").GetEndedEvents().size(), 1u);
  Get<EventStateModel>().SetConcluded("A");
  EXPECT_THAT(events.GetEndedEvents(), IsEmpty());
}

TEST_F(EventTest, AnswersThatCannotBeReadSettleTheirPromises) {
  EventSystemService& events = At("10:30");
  for (const char* answer : {"<html>", "{}", R"({"id":"A","score":"high"})"}) {
    server.On("/events", {.body = answer});
    EXPECT_FALSE(Await(events.RegisterToEvent("A"))) << answer;
    EXPECT_FALSE(Await(events.GetRankAndNeighbours("A"))) << answer;
    // This promise is fulfilled with rank -1 where the other two are rejected, so a caller has to
    // check the rank.
    EXPECT_EQ(Await(events.GetTopLeaderboard("A")).value().rank, -1) << answer;
  }
  EXPECT_FALSE(events.HaveCurrentEvents());
}

using MatchTest = OnlineTest;

TEST_F(MatchTest, AWinIsReportedAndCarriedIntoTheProgress) {
  MatchStateModel& match = Get<MatchStateModel>();
  match.EndMatch(MatchStatus::Won);
  EXPECT_EQ(TakeErrors("Tried to end a match"), 1);

  // Seed 7 fixes the draw: the match started with 7 at the end gives the same number again.
  match.StartMatchInLevelWithSeed(7, "12");
  const int drawn = match.GetRandValue(0, 1'000'000);
  match.IncreaseScore(40);
  match.IncreaseXp(3);
  match.IncreaseProgress("stars", 2);
  match.EndMatch(MatchStatus::Won);
  const auto& progress = Get<ProgressStateModel>();
  EXPECT_EQ(
      std::tuple(progress.GetMaxLevel(), progress.GetTopScore(), progress.GetXp(), progress.GetProgressValue("stars")),
      std::tuple(12, 40, 3, 2));
  EXPECT_EQ(RecordText<MatchStateData>::Read(StoredState("matchState")).playersMatchData.at(0).score, 40);
  ASSERT_TRUE(Serve([&] { return !server.Requests().empty(); }));
  EXPECT_EQ(server.Requests()[0].path, "/analytics/levelReport");
  EXPECT_EQ(server.Requests()[0].body, R"({"playerId":"0","createdDate":"","configVersion":"","platform":"Android",)"
                                       R"("level":12,"win":true,"firstTime":true,"firstWin":true,"score":40})");

  match.StartMatchWithSeed(7);
  EXPECT_EQ(match.GetRandValue(0, 1'000'000), drawn);
}

TEST_F(MatchTest, TheLeadingCounterDecidesTheBestResultAheadOfTheScore) {
  MatchStateModel& match = Get<MatchStateModel>();
  match.SetLeadingProgressType("stars");
  // The rows build on each other. 499 loses the tie at 3 stars, 900 loses with 2 stars, 501 wins
  // the tie, and 4 stars replace it although the score drops to 10.
  const std::array<int, 3> kStarsScoreBest[] = {
      {3, 500, 500}, {3, 499, 500}, {2, 900, 500}, {3, 501, 501}, {4, 10, 10}};
  for (const auto& [stars, score, best] : kStarsScoreBest) {
    match.StartMatchInLevel("bonus");
    match.SetProgress("stars", stars, false);
    match.SetScore(score);
    match.EndMatch(MatchStatus::Won);
    EXPECT_EQ(Get<LevelStateModel>().GetLevel("bonus").score, best) << stars << " " << score;
  }
}

TEST_F(MatchTest, LatencyLeavesOutliersOutAndMessagesAreLittleEndian) {
  LatencyData latency;
  EXPECT_EQ(latency.CalcLatency(), 0);
  // One-way times are half of these: 1.0, 1.1, 0.9 and 3.0. Their median is (1.0 + 1.1) / 2 =
  // 1.05, where the plain mean would be 1.5.
  for (const double roundTrip : {2.0, 2.2, 1.8, 6.0}) {
    latency.StartSample();
    RunSeconds(roundTrip);
    latency.EndSample();
  }
  EXPECT_NEAR(latency.CalcLatency(), 1.05, 0.01);

  ReadyDto ready;
  // FE FF FF FF, lowest byte first, is -2 in 32-bit two's complement. One byte is too short for
  // the number and throws.
  ready.Desserialize("\xfe\xff\xff\xff");
  EXPECT_EQ(ready.level, -2);
  EXPECT_EQ(ready.Serialize(), "\xfe\xff\xff\xff");
  EXPECT_THROW(ready.Desserialize("\x03"), std::out_of_range);
}

}  // namespace
}  // namespace nuvo
