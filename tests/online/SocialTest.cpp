/*
 * Drives the social features against a scripted test server: linking an account, friends' scores,
 * pictures on the map, and requests between players. A test registers answers on `server`,
 * triggers a service, signal or button, and lets time pass with Serve or ServeSeconds before it
 * reads the models or the recorded request lines. Rows of shared tables bypass the server, because
 * Receive writes them to the database and announces the table itself. The fixture counts finished
 * synchronisations in `completed`, which tells a finished link from a switch of account.
 */
#include "data/time/ServerTime.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "online/connection/NetworkCheck.h"
#include "online/connection/PlayerInfoService.h"
#include "online/friends/RelationshipScoreStateModel.h"
#include "online/friends/RelationshipStateModel.h"
#include "online/friends/RequestViews.h"
#include "online/friends/RequestsManager.h"
#include "online/friends/SocialMapView.h"
#include "online/social/GamesServiceCatalogues.h"
#include "online/social/SocialButtons.h"
#include "online/social/SocialCommands.h"
#include "online/social/SocialSignals.h"
#include "online/social/SocialStateModel.h"
#include "online/social/SocialSync.h"
#include "presentation/sound/SoundManager.h"
#include "tests/support/OnlineTest.h"

namespace nuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Signs in at once and without a network, so whatever follows authentication runs inside the call
// to Authenticate.
struct SigningInProvider : NullSocialProvider {
  bool signedIn = false;
  int leaderboardsShown = 0;

  // The assignment is evaluated before the dispatch, so a listener that asks IsAuthenticated
  // already gets true.
  void Authenticate() override { onAuthenticateEvent.Dispatch(signedIn = true); }
  void ShowLeaderboard() override { ++leaderboardsShown; }
  bool IsAuthenticated() const override { return signedIn; }
  std::string SocialId() const override { return "g1"; }
};

// Records levels in the order their pictures arrive and ignores the textures, so a test can
// compare the list directly.
struct PictureBoard : Component, IMapImagesDisplayer {
  std::vector<int> levels;

  void DisplayImageForLevel(int level, std::shared_ptr<Texture>) override { levels.push_back(level); }
};

class SocialTest : public OnlineTest {
 protected:
  // Subscribes before the test body runs, so a synchronisation that completes within a call is
  // counted too.
  SocialTest() {
    Get<SocialSyncCompletedSignal>().Listen(nullptr, [this] { ++completed; });
  }

  // Registers the answer before connecting, then serves two seconds for the exchange to finish.
  // Callers check the outcome themselves, since an answer may be refused.
  void Link(const std::string& answer) {
    server.On("/players/77/socialstate", {.body = answer});
    Get<SocialSync>().ConnectToNetwork(
        {.network = SocialNetwork::Facebook, .userId = "f1", .userToken = "secret-session-f"});
    ServeSeconds(2);
  }

  /// As a synchronisation brings them.
  void Receive(const std::string& table, std::string_view rows) {
    // The whole batch is stored before the single dispatch, so a listener never sees half of it.
    for (const Json& row : ParseJson(rows)) db->SaveSharedState(table, row.value("id", ""), JsonText(row));
    Get<SyncSharedStateSignal>().Dispatch({table});
  }

  int completed = 0;
};

TEST_F(SocialTest, TheLeaderboardButtonSignsInWhichLinksTheAccountOnce) {
  SigningInProvider provider;
  mainContext.Bind<ISocialService>().ToValue(&provider).Shared();
  mainContext.Bind<SoundManagerReadySignal>().Singleton().Shared();
  mainContext.Bind<SoundManager>().Singleton().Shared();
  // The result is not used; the call is there to bring the object into being before the button is
  // clicked.
  Get<SocialServiceEvents>();
  const auto button = Build(R"({"LeaderboardButtonView": {}})")->Get<LeaderboardButtonView>();
  button->OnClick();
  EXPECT_EQ(dialogs.shown.at(0).message, "No internet Connection");

  ASSERT_TRUE(Connect());
  ASSERT_TRUE(Serve([&] { return Get<NetworkCheck>().HasInternetConnection(); }));
  // The same click that gave a dialog while offline now signs in, and the link that follows raises
  // `completed` to 1.
  button->OnClick();
  ASSERT_TRUE(Serve([&] { return completed == 1; }));
  EXPECT_EQ(Get<SocialStateModel>().GetGooglePlayId(), "g1");
  // Now signed in, the click opens the leaderboard. A count of 1 also shows that neither earlier
  // click opened it.
  button->OnClick();
  EXPECT_EQ(provider.leaderboardsShown, 1);

  // Announcing the same id again still reports completion, within the call, but posts nothing:
  // ElementsAre with one matcher accepts exactly one request line.
  Get<SocialServiceAuthenticateSignal>().Dispatch(true, "g1");
  EXPECT_EQ(completed, 2);
  EXPECT_THAT(server.RequestLines("/players/77/social"),
              ElementsAre(StartsWith("POST /players/77/socialstate?type=PlayServices&id=g1&")));
}

TEST_F(SocialTest, OnlyAWellFormedAnswerSwitchesTheAccount) {
  // The configured id takes the place of the "f1" that Link passes, which is why each request must
  // carry id=123.
  Configure({{"fakeSFacebookId", 123}});
  ASSERT_TRUE(Connect());
  // In turn: not JSON, no player id, an empty player id, and a state that is an array instead of
  // an object. The last has a usable id, 90, yet the player must stay 77, so an answer is applied
  // whole or not at all.
  for (const char* answer : {"<html>", R"({"socialState":{"playerName":"Amy"}})", R"({"playerId":""})",
                             R"({"playerId":"90","socialState":[1]})"}) {
    Link(answer);
    EXPECT_EQ(PlayerInfoService::PlayerId(), "77") << answer;
    EXPECT_EQ(StoredState("socialState"), "{}") << answer;
    // Lifts the hold on the connection and gives it time, so that the next answer is tried from a
    // fresh start.
    Get<ModelSyncService>().ResumeConnectionAfterHold();
    ServeSeconds(2);
  }
  Link(R"({"playerId":"90","socialState":{"playerName":"Amy"}})");
  EXPECT_EQ(PlayerInfoService::PlayerId(), "90");
  EXPECT_EQ(Get<SocialStateModel>().GetPlayerName(), "Amy");
  // Neither the refused answers nor the switch to player 90 counts as a completed synchronisation.
  EXPECT_EQ(completed, 0);
  EXPECT_THAT(server.RequestLines("/players/77/social"), testing::Each(testing::HasSubstr("&id=123&")));
}

TEST_F(SocialTest, FriendsScoresAreFetchedOnceAnHour) {
  server.On("/players/0/realtionshipsScore/3", {.body = R"([{"id":"3","scores":[{"playerId":"5","score":40}]}])"});
  // The refreshes fall at 0, 1 and 3601 seconds. The second is within the hour and sends nothing,
  // the third is past it, hence two requests. The count takes in all traffic, so any other request
  // would break it.
  for (const double pause : {1.0, 3600.0, 1.0}) {
    Get<SocialSync>().RefreshRelationsScores("3");
    ServeSeconds(pause);
  }
  EXPECT_EQ(server.RequestLines().size(), 2u);
  EXPECT_EQ(Get<RelationshipScoreStateModel>().GetScores("3").value().at(0).score, 40);
}

TEST_F(SocialTest, TheNextFriendIsTheClosestAheadOrElseBehind) {
  auto& friends = Get<RelationshipStateModel>();
  EXPECT_FALSE(friends.GetNextFriendByScore());
  Receive("relationship_state", R"([{"id":"A","progress":{"topScore":50}}, {"id":"B","progress":{"topScore":80}},
                                    {"id":"C","progress":{"topScore":80}}])");
  // At 60, B and C are both 20 ahead and A is behind. The tie ahead goes to the later row, C.
  Get<ProgressStateModel>().ReportScore(60, false);
  EXPECT_EQ(friends.GetNextFriendByScore()->id, "C");
  // At 90 nobody is ahead, and B and C are both 10 behind. The tie behind goes to the earlier row,
  // B.
  Get<ProgressStateModel>().ReportScore(90, false);
  EXPECT_EQ(friends.GetNextFriendByScore()->id, "B");
}

TEST_F(SocialTest, NewFriendsAppearOnTheMapAtTheirLevels) {
  server.On("/face", {.body = Texture::Create(1, 1)->EncodePng()});
  const Ref<Node> map = Node::Create("Map");
  const Ref<PictureBoard> board = map->Add<PictureBoard>();
  map->Add<SocialMapView>();
  // Only A can appear: B has a picture but no level, and C has a level but an address the server
  // was given no picture for. Doubled braces are literal ones to fmt, while {0} and {1} take the
  // addresses.
  Receive("relationship_state", fmt::format(R"([
    {{"id":"A", "progress":{{"maxLevel":4}}, "image":{{"value":"{0}"}}}}, {{"id":"B", "image":{{"value":"{0}"}}}},
    {{"id":"C", "progress":{{"maxLevel":9}}, "image":{{"value":"{1}"}}}}])",
                                            server.Url("/face"), server.Url("/none")));
  ServeSeconds(2);
  EXPECT_THAT(board->levels, ElementsAre(4));
}

TEST_F(SocialTest, TheSendButtonWorksOnceAndOnlyOnline) {
  const auto provider = std::make_shared<SigningInProvider>();
  provider->signedIn = true;
  mainContext.Bind<ISocialService>().ToValue(provider).Shared();
  const char* text = R"({"Button": {}, "SendRequestView": {"sendRequestButton": ".", "friendID": ["5"]}})";
  EXPECT_FALSE(Build(text)->IsActive());
  ASSERT_TRUE(Serve([&] { return Get<NetworkCheck>().HasInternetConnection(); }));

  // Built anew once online, since the first node was built offline and came up inactive.
  const Ref<Node> button = Build(text);
  EXPECT_TRUE(button->Get<Button>()->IsInteractable());
  button->Get<SendRequestView>()->OnClick();
  EXPECT_FALSE(button->Get<Button>()->interactable);
  // A second view for the same friend starts disabled, so the sent request is remembered outside
  // the view that sent it.
  EXPECT_FALSE(Build(text)->Get<Button>()->interactable);
}

TEST_F(SocialTest, EveryFriendOfABatchGetsOneOpenRequest) {
  std::vector<std::string> friends;
  for (int id = 1; id <= 120; ++id) friends.push_back(std::to_string(id));
  auto& manager = Get<RequestsManager>();
  EXPECT_EQ(manager.SendRequest(friends, RequestType::gift), 120);
  const auto sent = Get<RequestStateModel>().GetAllSharedState();
  ASSERT_EQ(sent.size(), 120u);
  EXPECT_THAT(sent[0].id, testing::MatchesRegex("[0-9]{8}_(0[1-9]|1[0-2])[0-9]{4}_gift_[0-9]{3}"));

  // Claiming closes the first request, while the second stays open as merely received. Sending to
  // all 120 again therefore creates one request, for the first friend alone.
  manager.UpdateRequestStatus(sent[0].id, RequestStatus::Claimed);
  manager.UpdateRequestStatus(sent[1].id, RequestStatus::Received);
  EXPECT_THAT(manager.RequestClaimMessages(), IsEmpty());
  EXPECT_EQ(manager.SendRequest(friends, RequestType::gift), 1);
}

TEST_F(SocialTest, AReceivedGiftIsCountedThenClaimableThenExpires) {
  // Matches the createDate below, so the gift arrives with an age of zero.
  Get<ServerTime>().Set("2019-05-01T10:00:00");
  const Ref<Node> view = Build(R"({
    "MessagesView": {"messagesType": "All", "newCounter": "New", "newMessagesArrivedUI": ["New"]},
    "children": [{"name": "New", "Label": {}}]})")
                             ->FindChild("New");
  EXPECT_FALSE(view->IsActive());
  Receive("request_state", R"([{"id":"r","sender":"5","receiver":"0","type":1,"data":[{"id":"coins"}],
                                "createDate":"2019-05-01T10:00:00"}])");
  EXPECT_TRUE(view->IsActive());
  EXPECT_EQ(view->Get<Label>()->text, "1");

  auto& requests = Get<RequestStateModel>();
  // Marking the gift as received is what lets its sender, "5", show up among the claimable
  // messages.
  requests.MarkReceivedRequest("r");
  EXPECT_THAT(Get<RequestsManager>().RequestClaimMessages(), ElementsAre("5"));
  EXPECT_EQ(requests.GetAppRequestData("r")->data.value().at(0).id, "coins");
  EXPECT_FALSE(requests.HasRequestExpired("r"));
  // Two seconds outlast the gift once it is marked. The status then reads Expired without the test
  // setting it.
  RunSeconds(2);
  EXPECT_TRUE(requests.HasRequestExpired("r"));
  EXPECT_EQ(requests.GetStatus("r"), RequestStatus::Expired);
}

TEST_F(SocialTest, PlatformIdsAreThoseOfThisStore) {
  // Both entries share a name. The ios one comes first but is passed over, so the lookup goes by
  // store and not by position.
  AddConfigs("achievement_config", R"([{"id":"1","name":"star","achievementId":"A","store":"ios"},
                                       {"id":"2","name":"star","achievementId":"B","store":"all"}])");
  EXPECT_EQ(Get<AchievementsConfigModel>().GetAchievementId("star"), "B");
}

}  // namespace
}  // namespace nuvo
