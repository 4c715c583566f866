/*
 * Checks how the game logs in, downloads, stores and uploads its rows, and what it does when the
 * server fails or sends rows that it cannot use. Connect runs the start through login and
 * download, after which ModelSyncService goes on uploading or holds; the tests change a model or
 * an answer and then serve until a state, a request or a time is reached. The local database, the
 * sync stamps, the player id and the log are shared within a test, so a SetLanguage before Connect
 * decides what the download meets. Several tests read the captured log to see that tokens are
 * masked.
 */
#include <set>

#include "data/database/Sqlite.h"
#include "data/items/ItemConfigModel.h"
#include "data/settings/GeneralParameterConfigModel.h"
#include "data/settings/SettingsStateModel.h"
#include "data/time/ServerTime.h"
#include "engine/platform/Folders.h"
#include "online/connection/PlayerInfoService.h"
#include "online/friends/RelationshipStateModel.h"
#include "online/sync/Blobs.h"
#include "tests/support/OnlineTest.h"

namespace nuvo {
namespace {

using Misbehaviour = FakeGameServer::Misbehaviour;
using enum ModelSyncService::SyncLoopState;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ModelSyncTest : public OnlineTest {
 protected:
  ModelSyncService& Sync() { return Get<ModelSyncService>(); }
  SettingsStateModel& Settings() { return Get<SettingsStateModel>(); }
  Json LanguageOnServer(const std::string& playerId) {
    return server.PlayerData(playerId)["settingsState"]["language"];
  }
  bool ServeUntil(ModelSyncService::SyncLoopState state) {
    return Serve([&] { return Sync().State() == state; });
  }
};

TEST_F(ModelSyncTest, LogsInDownloadsUploadsAndAsksTheTime) {
  Configure({{"clientVersion", "2.5"}});
  server.SetPlayerData("77", {{"settingsState", {{"language", "Korean"}}}, {"fromALaterVersion", {{"a", 1}}}});
  // English is set before the first login, and the download still replaces it with Korean. The
  // unknown table beside the settings does not stop the rest.
  Settings().SetLanguage("English");
  ASSERT_TRUE(Connect());
  EXPECT_EQ(Settings().Language(), "Korean");
  EXPECT_EQ(Get<ServerTime>().GetAsServerString(), FakeGameServer::kNow);

  Settings().SetLanguage("Русский");
  // Twelve seconds cover two uploads. The first carries the changed row and the second is empty,
  // so a row that has arrived is not sent again.
  ServeSeconds(12);
  Sync().GetServerTime();
  ServeSeconds(1);

  // The plus of the time zone goes out as %2B, since a plain + in a query is commonly read as a
  // space.
  const std::string upload =
      "POST "
      "/players/77?lastStateUpdate=2019-05-01T10:00:00Z&lastSharedUpdate=2019-05-01T09:00:00%2B01:00&maxProgress=0";
  ASSERT_THAT(server.RequestLines(),
              ElementsAre("POST /players/login?playerId=0&platform=Android",
                          "GET /players/77?lastStateUpdate=&lastConfigUpdate=&lastSharedUpdate=&maxProgress=0", upload,
                          upload, "GET /serverTime"));
  const auto requests = server.Requests();
  EXPECT_EQ(requests[0].body, " ");
  EXPECT_THAT(requests[1].headers,
              testing::IsSupersetOf(LoopbackServer::Headers{{"token", "secret-session-1"},
                                                            {"clientVersion", "2.5"},
                                                            {"clientConfigVersion", "1.0"},
                                                            {"Content-Length", "0"},
                                                            {"Content-Type", "application/json"}}));
  EXPECT_EQ(requests[2].body, R"({"playerData":{"settingsState":)" + StoredState("settingsState") + "}}");
  EXPECT_EQ(requests[3].body, R"({"playerData":{}})");
}

TEST_F(ModelSyncTest, OffStartsAtOnceAndSendsNothing) {
  Configure({{"syncType", "off"}});
  EXPECT_TRUE(Sync().TryConnectToServer().IsResolved());
  Sync().SyncData();
  ServeSeconds(10);
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(ModelSyncTest, ADownloadBringsCataloguesBlobsAndLists) {
  Json blob = PreSend({{"id", "Hello"}, {"type", "string"}, {"value", "é"}}, true);
  // PreSend packs the record into encoded data, so the id is put back beside it for the row to be
  // found by its key.
  blob["id"] = "Hello";
  // The parts test separate rules: a table name that the game does not have is passed over, a null
  // list is no error, an empty settings object leaves English, and progress 3 does not lower the 9
  // reported below. runFullSync makes the next upload carry rows that were not changed here, such
  // as GameRecordState.
  const Json download = {
      {"gameData", {{"general_parameter_config", {blob}}, {"x; DROP TABLE state", {{{"id", 1}}}}}},
      {"sharedData", {{"level_state", nullptr}, {"relationship_state", {{{"id", "5"}, {"name", "Amy"}}}}}},
      {"playerData", {{"settingsState", Json::object()}}},
      {"maxProgress", 3},
      {"runFullSync", true}};
  server.On("/players/77", {.body = JsonText(download)});
  Sync().ReportMaxProgress(9);
  Settings().SetLanguage("English");
  // Both models are fetched before the download, so they must take up new rows without being made
  // again.
  const auto& parameters = Get<GeneralParameterConfigModel>();
  const auto& friends = Get<RelationshipStateModel>();

  ASSERT_TRUE(Connect());
  EXPECT_EQ(parameters.GetString("Hello", ""), "é");
  EXPECT_EQ(friends.GetFriendName("5"), "Amy");
  EXPECT_EQ(Settings().Language(), "English");
  EXPECT_EQ(Sync().GetMaxProgress(), 9);
  ServeSeconds(1);
  EXPECT_THAT(server.Requests().back().body, HasSubstr("GameRecordState"));
}

TEST_F(ModelSyncTest, AnAnswerWithOneBadPartWritesNothing) {
  Configure({{"syncType", "OnDemand"}});
  Settings().SetLanguage("English");
  const std::string saved = StoredState("settingsState");
  ASSERT_TRUE(Connect());
  for (const char* flaw : {R"({"gameData":{"item_config":[{"name":"no id"}]}})", R"({"sharedData":{"level_state":7}})",
                           R"({"playerData":{"teamState":{"data":"@@"}}})", R"({"playerData":{"teamState":"text"}})",
                           R"({"maxProgress":"many"})", R"({"createdDate":[]})"}) {
    // The good part would change the language and the stamp. merge_patch adds one flaw and keeps
    // the settings row inside playerData, so a partial write would show as lost or later.
    Json download = {{"lastStateUpdate", "later"}, {"playerData", {{"settingsState", {{"language", "lost"}}}}}};
    download.merge_patch(ParseJson(flaw));
    server.On("/players/77", {.body = JsonText(download)});
    Sync().RestartFlow(false);
    EXPECT_TRUE(ServeUntil(DisconnectedOnHold)) << flaw;
    EXPECT_EQ(StoredState("settingsState"), saved) << flaw;
    EXPECT_EQ(db->LoadSyncInfo("lastStateUpdate"), FakeGameServer::kNow) << flaw;
  }
}

// A row that the game could not use is left out with a warning, and the local one stays; the rest is stored.
TEST_F(ModelSyncTest, ARowThatTheGameCannotUseLeavesTheLocalOne) {
  AddConfigs("item_config", R"([{"id": "body", "category": "Basic_Body", "assets": [{"id": "Model", "value": "b/1"}]},
                                {"id": "ear", "category": "Basic_Head", "assets": [{"id": "Icon", "value": "e/1"}]},
                                {"id": "hat"}])");
  Settings().SetLanguage("English");
  const std::string settings = StoredState("settingsState");
  // Three of the four sent rows are refused: body steps out of its folder with two dots, ear
  // starts with a slash, and the language is a number. hat gains a category and is stored.
  server.On("/players/77", {.body = R"({"gameData": {"item_config": [
                                          {"id": "body", "assets": [{"id": "Model", "value": "b/../../../2"}]},
                                          {"id": "ear", "assets": [{"id": "Icon", "value": "/e/2"}]},
                                          {"id": "hat", "category": "Dressup_Hair"}]},
                                        "playerData": {"settingsState": {"language": 5}}})"});
  ASSERT_TRUE(Connect());
  const auto& items = Get<ItemConfigModel>();
  EXPECT_EQ(items.GetConfig("body").assets.at(0).value, "b/1");
  EXPECT_EQ(items.GetConfig("ear").assets.at(0).value, "e/1");
  EXPECT_EQ(items.GetConfig("hat").category, "Dressup_Hair");
  EXPECT_EQ(StoredState("settingsState"), settings);
  EXPECT_EQ(
      std::ranges::count_if(logged, [](const std::string& line) { return line.find("cannot be used") != line.npos; }),
      3);
  EXPECT_EQ(std::ranges::count_if(
                logged, [](const std::string& line) { return line.find("the local one stays") != line.npos; }),
            3);
}

// A wearable that the player may have on is replaced only by one that the dolls can put on where it is, with bundles
// that are in the items' folder. Otherwise the local row stays, for this run and the next start.
TEST_F(ModelSyncTest, AWearableIsReplacedOnlyByOneThatTheDollsCanLoad) {
  const auto shipped = [](std::string_view id) {
    return ParseJson(Sqlite(StreamingAssetsFolder() / "DB/game.db", Sqlite::Mode::ReadOnly)
                         .QueryText("SELECT item_config_data FROM item_config WHERE item_config_id=?", {id}));
  };
  // The reference return types matter: without them the lambdas would return copies, and an
  // assignment would leave the row unchanged.
  const auto model = [](Json& row) -> Json& { return row["assets"][0]["value"]; };
  const auto last = [](Json& row) -> Json& { return row["assets"].back()["value"]; };
  const std::string body = "model_basic_001_girl_body_001", dress = "dressup_dress_item_00";
  // Each case is a shipped row with a small change, so a refusal can be traced to it. Seven of the
  // eight must keep the local row; the body appears three times under one id.
  const struct {
    std::string id;
    std::function<void(Json&)> change;
    bool replaces;
  } cases[] = {
      {body, [](Json& row) { row["properties"] = Json::array(); }, false},
      {body, [](Json& row) { row["assets"] = {{{"id", "Model"}, {"value", "basics/missing.glb"}}}; }, false},
      {body, [&](Json& row) { model(row) = "basics/missing.model.glb"; }, false},
      {dress + "2_1", [&](Json& row) { model(row) = "dresses/missing.model.glb"; }, false},
      {dress + "5_1", [](Json& row) { row["assets"][1]["value"] = "dresses/missing.material.glb"; }, false},
      {dress + "6_1", [&](Json& row) { last(row) = "dresses/missing.icon0.glb"; }, false},
      {dress + "3_1", [](Json& row) { row["category"] = "Dressup_Top"; }, false},
      {dress + "4_1",
       [&](Json& row) {
         // The icon comes from another shipped dress, so its bundle exists and the row may replace
         // the local one.
         Json other = shipped(dress + "7_1");
         row["name"] = "Sunny";
         last(row) = last(other);
       },
       true},
  };
  Json local = Json::array(), sent = Json::array();
  for (const auto& [id, change, replaces] : cases) {
    local.push_back(shipped(id));
    sent.push_back(shipped(id));
    change(sent.back());
  }
  AddConfigs("item_config", JsonText(local));
  server.On("/players/77", {.body = JsonText(Json{{"gameData", {{"item_config", sent}}}})});
  ASSERT_TRUE(Connect());

  const auto& items = Get<ItemConfigModel>();
  // The stored config is compared with the whole sent or local row, so a half-merged row fails
  // too.
  for (size_t row = 0; row < std::size(cases); ++row)
    EXPECT_EQ(ToJson(items.GetConfig(cases[row].id)), (cases[row].replaces ? sent : local)[row]) << row;
  EXPECT_EQ(
      std::ranges::count_if(logged, [](const std::string& line) { return line.find("cannot be used") != line.npos; }),
      7);
}

// A row for an id that the game has none of goes into the item lists of its category, so in a category of the dolls'
// it is stored only as a wearable with bundles in the items' folder. Every shipped row is one.
TEST_F(ModelSyncTest, ANewRowInADollsCategoryIsStoredOnlyIfTheDollsCanLoadIt) {
  Json sent = Json::array();
  Sqlite(StreamingAssetsFolder() / "DB/game.db", Sqlite::Mode::ReadOnly)
      .Query("SELECT item_config_data FROM item_config", {},
             [&](const Sqlite::Row& row) { sent.push_back(ParseJson(row.Text(0))); });
  // An empty read would let the shipped part of the test pass without checking a row.
  ASSERT_GT(sent.size(), 100u);
  // This is a copy, because the push_back calls below may move the array's elements and leave a
  // reference dangling.
  const Json dress = *std::ranges::find(sent, "dressup_dress_item_002_1", [](const Json& row) { return row["id"]; });
  // The four new rows are one dress under new ids. Prize is no category of the dolls, so its
  // missing bundle does not count; new_dress_missing and new_dress_bare are the two refused.
  const struct {
    std::string id;
    std::function<void(Json&)> change;
    bool stored;
  } cases[] = {
      {"new_dress", [](Json&) {}, true},
      {"new_dress_missing", [](Json& row) { row["assets"][0]["value"] = "dresses/missing.model.glb"; }, false},
      {"new_dress_bare", [](Json& row) { row["properties"] = Json::array(); }, false},
      {"new_prize_missing",
       [](Json& row) {
         row["category"] = "Prize";
         row["assets"][0]["value"] = "dresses/missing.model.glb";
       },
       true},
  };
  for (const auto& [id, change, stored] : cases) {
    sent.push_back(dress);
    sent.back()["id"] = id;
    change(sent.back());
  }
  server.On("/players/77", {.body = JsonText(Json{{"gameData", {{"item_config", sent}}}})});
  ASSERT_TRUE(Connect());

  const auto& items = Get<ItemConfigModel>();
  for (const Json& row : sent) {
    const std::string id = row["id"];
    // A row that is not among the cases is a shipped one and must be stored.
    const auto known = std::ranges::find(cases, id, [](const auto& each) { return each.id; });
    EXPECT_EQ(items.GetItem(id).has_value(), known == std::end(cases) || known->stored) << id;
  }
  EXPECT_EQ(
      std::ranges::count_if(logged, [](const std::string& line) { return line.find("cannot be used") != line.npos; }),
      2);
  // There is no local row to stay.
  EXPECT_EQ(
      std::ranges::count_if(logged, [](const std::string& line) { return line.find("it is left out") != line.npos; }),
      2);
}

TEST_F(ModelSyncTest, AStampIsNotStoredWithoutItsRows) {
  server.SetPlayerData("77", {{"settingsState", {{"language", "Korean"}}}});
  // The trigger makes every update of the state table fail, as a full disk would. The stamp must
  // then stay empty: stored alone, it would tell the server that Korean had arrived, and the row
  // might not be sent again.
  Sqlite(liveFile, Sqlite::Mode::ReadWrite)
      .ExecuteScript("CREATE TRIGGER full BEFORE UPDATE ON state BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  EXPECT_FALSE(Connect());
  EXPECT_GT(TakeErrors(), 0);
  EXPECT_EQ(db->LoadSyncInfo("lastStateUpdate"), "");
}

TEST_F(ModelSyncTest, ALoginWithoutAPlayerIsAFailure) {
  server.On("/players/login", {.body = R"({"token":"secret-session-0"})"});
  EXPECT_FALSE(Connect());
  EXPECT_EQ(PlayerInfoService::PlayerId(), "0");
  // The one request is the login; without a player id no download follows.
  EXPECT_EQ(server.RequestLines().size(), 1u);
}

TEST_F(ModelSyncTest, RowsOfAFailedUploadGoWithTheNext) {
  ASSERT_TRUE(Connect());
  Settings().SetLanguage("Korean");
  server.Misbehave("/players/77", Misbehaviour::Error500);
  ASSERT_TRUE(ServeUntil(DisconnectedOnHold));
  ServeSeconds(20);
  // Login and download, then three attempts of the upload. On hold nothing more is sent in 20
  // seconds; after the resume the row goes out although it was not changed again.
  EXPECT_EQ(server.RequestLines().size(), 2u + 3u);

  server.Behave("/players/77");
  Sync().ResumeConnectionAfterHold();
  EXPECT_TRUE(Serve([&] { return LanguageOnServer("77") == "Korean"; }));
}

TEST_F(ModelSyncTest, ASwitchOfPlayerNeverCarriesTheOldRowsOver) {
  server.SetPlayerData("90", {{"settingsState", {{"language", "Japanese"}}}});
  ASSERT_TRUE(Connect());
  // The switch comes between two attempts of an upload, and the new login takes a retry too.
  Settings().SetLanguage("Korean");
  server.Misbehave("/players/77", Misbehaviour::Error500);
  // Login, download and the first attempt of the upload make three, so the switch falls before the
  // second attempt.
  ASSERT_TRUE(Serve([&] { return server.RequestLines().size() == 3; }));
  server.Misbehave("/players/login", Misbehaviour::Error500);
  Sync().SwitchUserAndRestartFlow("90");
  // That is one login of the first player and two failed ones of the second; the fourth succeeds.
  ASSERT_TRUE(Serve([&] { return server.RequestLines("/players/login").size() == 3; }));
  server.Behave("/players/login");

  ServeSeconds(12);
  EXPECT_EQ(Sync().State(), Connected);
  EXPECT_EQ(Settings().Language(), "Japanese");
  EXPECT_EQ(LanguageOnServer("90"), "Japanese");
  EXPECT_EQ(server.RequestLines("/players/login").size(), 4u);
  // The stamp of player 77 must not be sent for 90, or the server could leave out rows older than
  // it; the switch goes back to an early one.
  EXPECT_THAT(server.RequestLines("/players/90").at(0),
              testing::StartsWith("GET /players/90?lastStateUpdate=2015-01-01T12"));
}

TEST_F(ModelSyncTest, AnUnknownPlayerStartsAfreshButOnlyOnce) {
  BRPlayerPrefs::SetValue("playerId", "5");
  server.On("/players/", {.body = R"({"error":{"code":500,"message":"User not foundPlayer not found"}})"});
  EXPECT_FALSE(Connect());
  // After the refusal the login is tried once with id 0. The same answer then ends the start,
  // which keeps it from looping.
  EXPECT_THAT(server.RequestLines(), ElementsAre(HasSubstr("playerId=5"), HasSubstr("playerId=0")));
}

TEST_F(ModelSyncTest, CatalogueRecordsAreUploadedOnlyByContentTools) {
  const GeneralParameterConfigData record{"Lives", "int", "5"};
  const ConfigUpload upload = ConfigUpload::Of(record);
  EXPECT_EQ(upload.serverTableName, "GeneralParameter");
  EXPECT_EQ(upload.body, R"([{"id":"Lives","type":"int","value":"5","description":""}])");
  // e30= is {} in Base64; the id stays readable beside it.
  EXPECT_EQ(ConfigUpload::BodyOf("{}", "a", true), R"([{"data":"e30=","id":"a"}])");

  // The host is a temporary that is gone after this statement, so the refusal has to come before
  // the upload first waits.
  RoutineHost().Run(Sync().UploadConfig(record));
  EXPECT_EQ(TakeErrors("only from the upload scene"), 1);
}

// Once known, the token is kept out of the log whatever the server calls it and wherever it quotes it back, and the
// server's text cannot start lines of its own there.
TEST_F(ModelSyncTest, TheTokenAndTheServersLineBreaksStayOutOfTheLog) {
  const std::string token = "quoted-back-token-9";
  server.On("/players/login", {.body = R"({"playerId": 77, "\u0074oken": ")" + token + R"("})"});
  server.On("/players/77", {.body = R"({"error": {"message": "no )" + token + R"(\r\nerror: forged", "code": 9}})"});
  Connect();
  TakeErrors();
  ExpectKeptSecret(token);
  for (const std::string& line : logged) EXPECT_THAT(line, Not(HasSubstr("\nerror: forged"))) << line;
  // The break is kept as visible text, so the message is still in the log, on one line.
  EXPECT_THAT(logged, Contains(HasSubstr("\\r\\nerror: forged")));
}

// A hostile server quotes a known token back where a log line is cut: the download's line at 200 characters, a row's
// line at 200 and an unreadable date's at 60. No piece of the token may reach the log.
TEST_F(ModelSyncTest, ATokenThatALogLineCutsIsMaskedWhole) {
  const std::string token = "TOK-7f3a9c-S5e1dQ";
  server.On("/players/login", {.body = R"({"playerId": 77, "token": ")" + token + R"("})"});
  // The token begins 12 characters before the cut.
  const auto cutAt = [&](const std::string& before, size_t cut) {
    // With an empty prefix and a cut at 60 this puts 48 dots before the token, so a plain cut
    // would leave its first 12 characters. The prefix may not be longer than cut - 12, or the
    // unsigned count wraps round.
    return before + std::string(cut - 12 - before.size(), '.') + token;
  };
  // The second answer pads from the start of the row, since that line shows the row and not the
  // whole answer.
  const std::string answers[] = {
      cutAt(R"({"playerData": {"settingsState": {"language": ")", 200) + R"("}}})",
      R"({"gameData": {"general_parameter_config": [)" + cutAt(R"({"id":"Hello","type":"string","value":")", 200) +
          R"("}]}})",
      R"({"lastConfigUpdate": ")" + cutAt("", 60) + R"("})",
  };
  for (const std::string& answer : answers) {
    server.On("/players/77", {.body = answer});
    const size_t asked = server.RequestLines("/players/77").size();
    if (asked == 0) {
      Connect();
    } else {
      Sync().RestartFlow(false);
      ServeUntil(Connected);
    }
    // Shows that the answer was really asked for; without it the log checks could pass on nothing.
    EXPECT_GT(server.RequestLines("/players/77").size(), asked) << answer;
  }
  TakeErrors("is not a date");
  // A cut piece would hold the token's beginning, so its first five characters are searched for.
  for (const std::string& line : logged) EXPECT_THAT(line, Not(HasSubstr(token.substr(0, 5)))) << line;
}

// A login answer cut short cannot be read, so its token is not known yet: a token member is masked however its name
// is escaped.
TEST_F(ModelSyncTest, ACutLoginMasksATokenMemberHoweverItsNameIsEscaped) {
  // The names read pushToken, ToKEN and token once their escapes are resolved, so neither escapes
  // nor letter case may hide one. The last value has no closing quote.
  server.On("/players/login", {.body = R"({"\u0070ush\u0054\u006f\u006b\u0065\u006e": "cut-TOKEN-1", )"
                                       R"("To\u006BEN":"cut-TOKEN-2", "playerId": 77, "\u0074oken": "cut-TOKEN-3)"});
  EXPECT_FALSE(Connect());
  TakeErrors();
  EXPECT_THAT(logged, Contains(HasSubstr(R"("\u0074oken": "***)")));
  for (const std::string& line : logged) EXPECT_THAT(line, Not(HasSubstr("cut-TOKEN"))) << line;
}

// A known token is masked in every form that the server's JSON may write it: here with its "/" written "\/", as many
// servers do, and with letters written \uXXXX.
TEST_F(ModelSyncTest, AKnownTokenIsMaskedInEveryFormTheServerWritesIt) {
  // The token itself is TOK/7f3a9c/S5e1dQ; the backslashes belong to the JSON text.
  server.On("/players/login", {.body = R"({"playerId": 77, "token": "TOK\/7f3a9c\/S5e1dQ"})"});
  for (const char* echo : {R"(TOK\/7f3a9c\/S5e1dQ)", R"(\u0054OK/7f3a9c\u002FS5e1\u0064Q)"}) {
    server.On("/players/77",
              {.body = fmt::format(R"({{"playerData": {{"settingsState": {{"language": "{}"}}}}}})", echo)});
    if (server.RequestLines("/players/77").empty()) {
      Connect();
    } else {
      Sync().RestartFlow(false);
      ServeUntil(Connected);
    }
  }
  EXPECT_EQ(server.RequestLines("/players/77").size(), 2u);
  // Neither form escapes 7f3a9c, so an unmasked echo would show it.
  for (const std::string& line : logged) EXPECT_THAT(line, Not(HasSubstr("7f3a9c"))) << line;
}

// A server's ids, table names and stamps reach the log as text: none of them starts a line of its own there or steers
// the terminal.
TEST_F(ModelSyncTest, TheServersNamesAndIdsForgeNoLogLine) {
  AddConfigs("item_config", R"([{"id": "ear", "assets": [{"id": "Icon", "value": "e/1"}]}])");
  // After the line break come terminal sequences that clear the screen and turn text red, then a
  // bell.
  const auto forged = [](const char* from) {
    return "x\nerror: FAKE LINE FROM " + std::string(from) + "\x1b[2J\x1b[31m\a";
  };
  const Json rows = Json::array({{{"id", forged("AN ID")}}});
  server.On("/players/77",
            {.body = JsonText(Json{
                 {"lastStateUpdate", forged("A STAMP")},
                 {"gameData",
                  {{forged("A TABLE"), rows},
                   {"item_config",
                    Json::array({{{"id", "ear"},
                                  {"assets", Json::array({{{"id", "Icon"}, {"value", "/" + forged("A PATH")}}})}}})}}},
                 {"listStateData", {{forged("A LIST"), rows}}},
             })});
  Connect();
  TakeErrors();
  std::set<std::string> shown;
  for (const std::string& line : logged) {
    EXPECT_THAT(line, Not(HasSubstr("\nerror: FAKE"))) << line;
    EXPECT_EQ(line.find_first_of("\x1b\a"), line.npos) << line;
    // The written-out marker is 24 characters long, so the name starts right after it and runs to
    // the next written-out \x1b.
    for (size_t at = 0; (at = line.find("\\nerror: FAKE LINE FROM ", at)) != line.npos; ++at)
      shown.insert(line.substr(at + 24, line.find("\\x1b", at) - at - 24));
  }
  // Finding all five names proves that the texts reached the log, so the checks above had
  // something to look at.
  EXPECT_THAT(shown, testing::IsSupersetOf({"AN ID", "A TABLE", "A LIST", "A STAMP", "A PATH"}));
}

// However long the setting, the start gives up on a silent server before its watchdog (45 s) would end the game.
TEST_F(ModelSyncTest, ASilentServerHoldsTheStartLessThanItsWatchdog) {
  Configure({{"syncLoopLength", 60}});
  server.Misbehave("/players/77", Misbehaviour::Silence);
  const Promise<> started = Sync().TryConnectToServer();
  EXPECT_TRUE(RunUntil([&] { return started.IsResolved(); }, 40));
}

class MisbehavingServerTest : public ModelSyncTest, public testing::WithParamInterface<Misbehaviour> {};

// A silent server is still holding its request when the test ends, which must not hold up the engine's end.
TEST_P(MisbehavingServerTest, StartUpGoesOnWithTheSaveUnharmed) {
  // Long enough in frames for 50 MB to arrive three times.
  Configure({{"syncLoopLength", 600}});
  Settings().SetLanguage("English");
  const std::string saved = StoredState("settingsState");
  server.Misbehave("/players/77", GetParam());
  const Promise<> started = Sync().TryConnectToServer();
  if (GetParam() == Misbehaviour::Silence)
    ASSERT_TRUE(Serve([&] { return server.RequestLines().size() == 2; }));
  else
    ASSERT_TRUE(Serve([&] { return Sync().State() == DisconnectedOnHold; }, 600));

  // The start must finish although the download failed, so that the game can go on with its local
  // rows.
  EXPECT_TRUE(RunUntil([&] { return started.IsResolved(); }, 700));
  // Garbage is an answer and is not asked for again, and a silent request is still open; a drop,
  // an error 500 and a flood take three attempts.
  const bool retried = GetParam() != Misbehaviour::Silence && GetParam() != Misbehaviour::Garbage;
  EXPECT_EQ(server.RequestLines("/players/77").size(), retried ? 3u : 1u);
  EXPECT_EQ(StoredState("settingsState"), saved);
  EXPECT_TRUE(Settings().SetLanguage("Korean"));
}

INSTANTIATE_TEST_SUITE_P(Each, MisbehavingServerTest,
                         testing::Values(Misbehaviour::Silence, Misbehaviour::Drop, Misbehaviour::Error500,
                                         Misbehaviour::Garbage, Misbehaviour::Flood));

}  // namespace
}  // namespace nuvo
