/*
 * Drives the game's connection code against a loopback server: how an answer becomes a
 * RequestResult, when a request is tried again, how addresses are built, and what the log may
 * show. Send runs one request to its end on a new handler and returns its single result; other
 * tests use the services on top, which keep the network state, the country and the pictures within
 * a test. Answers are set with server.On before a call, and the recorded request lines then show
 * how often and in what form the game asked.
 */
#include <map>

#include "data/settings/BRPlayerPrefs.h"
#include "engine/render/Texture.h"
#include "online/connection/Answers.h"
#include "online/connection/GameConnector.h"
#include "online/connection/NetworkCheck.h"
#include "online/events/EventStateModel.h"
#include "online/images/RemoteImageService.h"
#include "online/regions/RegionalService.h"
#include "online/reports/IVantaAnalyticsProvider.h"
#include "online/social/SocialStateModel.h"
#include "tests/support/OnlineTest.h"

namespace nuvo {
namespace {

using Kind = ConnectionHandler::RequestType;
using enum RequestResult;
using testing::ElementsAre;
using testing::IsEmpty;

class ConnectionTest : public OnlineTest {
 protected:
  RequestResult Send(Kind kind, std::string data = "", SocialConnectData social = {}, std::string table = "") {
    const auto handler = mainContext.GetNew<ConnectionHandler>();
    std::vector<RequestResult> results;
    RoutineHost host;
    const auto request = host.Run(handler->SendRequest(
        kind, [&](RequestResult result, const std::string&) { results.push_back(result); }, data, social, table));
    Serve([&] { return !request.IsRunning(); });
    // The handler must call back exactly once, however many attempts it makes. A second result
    // fails here, and if there is none, at throws instead of returning a made-up result.
    EXPECT_EQ(results.size(), 1u);
    return results.at(0);
  }
};

TEST_F(ConnectionTest, TheAnswerDecidesTheResultAndWhetherToTryAgain) {
  // BRSTATUS is found whatever its letter case, and 100 and 17 settle the result at once. Server
  // errors and a dropped connection get three attempts, while 17, 301 and an empty 404 get one. A
  // 404 with a body counts as a server error and is retried, and so is 202. The redirect is not
  // followed, or a second request would be counted.
  const struct {
    LoopbackServer::Reply reply;
    RequestResult result;
    size_t attempts;
  } kCases[] = {
      {{.body = "{}"}, Ok, 1},
      {{.body = R"(x{"error":{)", .headers = {{"BRSTATUS", "200"}}}, OkWithErrorInside, 1},
      {{.headers = {{"brstatus", "100"}}}, Ok, 1},
      {{.headers = {{"BRSTATUS", "17"}}}, ClientUpdateRequired, 1},
      {{.headers = {{"BRSTATUS", "500"}}}, InternalServerError, 3},
      {{.headers = {{"BRSTATUS", "fine"}}}, InternalServerError, 3},
      {{.status = 301, .headers = {{"Location", server.Url("/elsewhere")}}}, MovedPermanently, 1},
      {{.status = 404}, NotFound, 1},
      {{.status = 404, .body = "gone"}, InternalServerError, 3},
      {{.status = 202}, InternalServerError, 3},
      {{.fault = LoopbackServer::Fault::Drop}, CantReachServer, 3},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(&each - kCases);
    const size_t before = server.RequestLines().size();
    server.On("/version", each.reply);
    EXPECT_EQ(Send(Kind::GetVersion), each.result);
    EXPECT_EQ(server.RequestLines().size() - before, each.attempts);
  }
}

// The second request starts while the first waits to try again.
TEST_F(ConnectionTest, RequestsThatOverlapOnOneHandlerKeepTheirOwnAddressesAndAnswers) {
  server.On("/version", {.status = 500, .body = "down"});
  server.On("/country", {.body = R"({"country":"FR"})"});
  const auto handler = mainContext.GetNew<ConnectionHandler>();
  // The two requests end with different results, so the map keeps both answers, and it lists them
  // in enum order for ElementsAre.
  std::map<RequestResult, std::string> answers;
  const auto keep = [&](RequestResult result, const std::string& text) { answers[result] = text; };
  RoutineHost host;
  const auto version = host.Run(handler->SendRequest(Kind::GetVersion, keep));
  ASSERT_TRUE(Serve([&] { return server.RequestLines().size() == 1; }));
  const auto country = host.Run(handler->SendRequest(Kind::GetCountry, keep));
  Serve([&] { return !country.IsRunning() && !version.IsRunning(); });
  // /country is asked while /version waits, and the two later attempts still go to /version.
  EXPECT_THAT(server.RequestLines(), ElementsAre("GET /version", "GET /country", "GET /version", "GET /version"));
  EXPECT_THAT(answers, ElementsAre(testing::Pair(Ok, R"({"country":"FR"})"),
                                   testing::Pair(InternalServerError, "HTTP/1.1 500 Internal Server Error")));
}

TEST_F(ConnectionTest, OutsideValuesCannotChangeTheAddressAndTokensStayOutOfTheLog) {
  BRPlayerPrefs::SetValue("playerId", "7");
  db->SaveSyncInfo("token", "hush-header");
  Get<SocialStateModel>().SetPlayerName("Zoë &co");
  // The neighbours request takes score 80 and bucket 4 from this saved event, not from its
  // argument.
  Get<EventStateModel>().SaveEvent({.id = "e/1", .score = 80, .bucket = 4});

  Send(Kind::ConnectToSocialNetwork, "",
       {SocialNetwork::Facebook, "a@b.c", "http://p/q", "A B", "1&2", "hush-social", /*firstTimeConnect=*/true});
  Send(Kind::PushNotificationData, "hush-push#");
  Send(Kind::EventSystemRegistration, "e/1");
  Send(Kind::GetRankAndNeighboursRequest, "e/1");
  Send(Kind::GetRelationshipsScores, "3?x");
  Send(Kind::UploadConfig, R"(["é"])", {}, "Item");
  // These three are refused before anything is sent: the list below has no line for them. Two dots
  // would step up a folder, the upload is an empty list, and 4 is a kind that the handler does not
  // serve.
  EXPECT_EQ(Send(Kind::GetAvatar, ".."), BadRequest);
  EXPECT_EQ(Send(Kind::UploadConfig, "[]"), BadRequest);
  EXPECT_EQ(Send(Kind(4)), BadRequest);

  EXPECT_THAT(server.RequestLines(),
              ElementsAre("POST /players/7/socialstate?type=Facebook&id=1%262&socialToken=hush-social&playerName=A+B"
                          "&playerEmail=a%40b.c&playerImage=http%3A%2F%2Fp%2Fq",
                          "GET /players/7/pushToken?registerToken=hush-push%23",
                          "POST /events/e%2F1/players/7?playerName=Zo%C3%AB+%26co",
                          "GET /events/e%2F1/bucket/4/leaderboard/neighbors?score=80",
                          "GET /players/7/realtionshipsScore/3%3Fx", "POST /admin/gamedata/Item"));
  EXPECT_EQ(server.Requests().front().body, "FirstTimeConnect");
  // The length counts bytes: é takes two in UTF-8, so five characters make 6.
  EXPECT_EQ(server.Requests().back().Header("Content-Length"), "6");
  // All three tokens begin with hush, so one search covers the header, the social and the push
  // token.
  ExpectKeptSecret("hush");
}

TEST(AnswerForLog, MasksTokensEvenInBrokenAnswers) {
  // The escaped quote must not end the value, or b would show. A number is masked too, and an
  // answer cut inside the value is masked to its end.
  EXPECT_EQ(AnswerForLog(R"({"token" : "a\"b","id":1,"pushToken":42})"), R"({"token" : "***","id":1,"pushToken":***})");
  EXPECT_EQ(AnswerForLog(R"({"token":"cut sho)"), R"({"token":"***)");
}

TEST_F(ConnectionTest, EmptyAddressesAreUnreachable) {
  Configure({{"server", ""}, {"networkCheckUrl", ""}});
  EXPECT_EQ(Send(Kind::Login), NoInternet);
  // The report has a full address of its own, yet it is not sent while there is no connection.
  Get<IVantaAnalyticsProvider>().CustomReport(server.Url("/analytics"), "{}");
  Get<NetworkCheck>();
  ServeSeconds(6);
  EXPECT_FALSE(Get<NetworkCheck>().HasInternetConnection());
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(ConnectionTest, TheProbeReportsEachChangeOnce) {
  std::vector<bool> changes;
  // The state is offline until a probe succeeds, so nothing is reported at the start, and a probe
  // that repeats the known state adds nothing.
  Get<NetworkConnectionChangedSignal>().Listen(nullptr, [&](bool online) { changes.push_back(online); });
  EXPECT_FALSE(Get<NetworkCheck>().HasInternetConnection());
  ServeSeconds(8);
  EXPECT_TRUE(Get<NetworkCheck>().HasInternetConnection());
  server.On("/probe", LoopbackServer::Reply{});
  ServeSeconds(12);
  EXPECT_THAT(changes, ElementsAre(true, false));
  EXPECT_THAT(NetworkCheck::NetworkCheckUrl(), testing::EndsWith("?bundleId=com.roduvizo.nuvo"));
}

TEST_F(ConnectionTest, TheHandshakeWaitsForThePlayerAfterARefusal) {
  server.On("/version", {.body = R"({"error":{"code":17,"title":"Too old","message":"store"}})"});
  const TaskPtr handshake =
      application.Transform().Add<GameConnector>()->GetInitializer(application.GetModuleContainer());
  bool done = false;
  handshake->Done().Listen(nullptr, [&] { done = true; });
  handshake->Start();
  ServeSeconds(3);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].message, "You must update your game - update initiated (url=store).");
  EXPECT_FALSE(done);

  server.Behave("/version");
  // The button asks for the version again; the two requests are the refused one and this one.
  dialogs.shown[0].buttons[0].dispatchAction();
  EXPECT_TRUE(Serve([&] { return done; }));
  EXPECT_EQ(server.RequestLines().size(), 2u);
}

TEST_F(ConnectionTest, TheCountryIsAskedForUntilItIsKnown) {
  RegionalService& regions = Get<RegionalService>();
  server.On("/country", {.body = "{}"});
  EXPECT_FALSE(Await(regions.GetCountryName(false)));

  server.Behave("/country");
  // The failed answer was not kept, so the service asks again. Both calls are made before the
  // answer comes and share one request, which makes two in all.
  const auto code = regions.GetCountryCode();
  EXPECT_EQ(Await(regions.GetCountryName(true)), "Bosnia and H... TRUNCATED");
  EXPECT_EQ(Await(code), "BA");
  EXPECT_EQ(Await(regions.GetCountryCode()), "BA");
  EXPECT_EQ(server.RequestLines().size(), 2u);

  server.On("/country", {.body = R"({"country":"gb"})"});
  Await(regions.RefreshCountryCode());
  // The lower-case code comes back as it is, where BA gave a name.
  EXPECT_EQ(Await(regions.GetCountryName(false)), "gb");
}

TEST_F(ConnectionTest, PicturesAreKeptByTheirWholeAddressAndNeverReadFromLocalFiles) {
  const auto widthAt = [&](const std::string& url) {
    int width = 0;
    RoutineHost host;
    const auto loading = host.Run(RemoteImageService::WhenLoaded(Get<RemoteImageService>().getCachedRequest(url),
                                                                 [&](auto picture) { width = picture->Width(); }));
    Serve([&] { return !loading.IsRunning(); });
    return width;
  };
  // The two addresses differ in the last letter, after more than 120 equal ones, so a cache key
  // cut short would mix them up; the widths 2 and 3 tell the pictures apart.
  const std::string folder = "/" + std::string(120, 'x') + "/", png = Texture::Create(2, 1)->EncodePng();
  server.On(folder + "a", {.body = png});
  server.On(folder + "b", {.body = Texture::Create(3, 1)->EncodePng()});
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(widthAt(server.Url(folder + "a")), 2);
    EXPECT_EQ(widthAt(server.Url(folder + "b")), 3);
  }
  EXPECT_EQ(server.Requests().size(), 2u);

  // The damaged copy gives no picture once and is not used again, so the next call loads the 2
  // pixels anew.
  for (const auto& file : std::filesystem::directory_iterator(DataFolder()))
    if (ReadFile(file) == png) WriteFileAtomically(file, "damaged");
  EXPECT_EQ(widthAt(server.Url(folder + "a")), 0);
  EXPECT_EQ(widthAt(server.Url(folder + "a")), 2);

  // The file exists and is a readable PNG, so a width of 0 shows that the address itself was
  // refused, given directly or through a redirect.
  const std::filesystem::path photo = CacheFolder() / "photo.png";
  WriteFileAtomically(photo, png);
  server.On("/away", {.status = 302, .headers = {{"Location", "file://" + photo.string()}}});
  EXPECT_EQ(widthAt("file://" + photo.string()), 0);
  EXPECT_EQ(widthAt(server.Url("/away")), 0);
}

}  // namespace
}  // namespace nuvo
