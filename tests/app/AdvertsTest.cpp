// The publishing services in the running game, against a scripted SDK behind the real bridge.
#include <gmock/gmock.h>

#include "data/items/InventoryStateModel.h"
#include "data/items/ItemConfigModel.h"
#include "engine/platform/Folders.h"
#include "engine/platform/NativeBridge.h"
#include "presentation/sound/SoundSignals.h"
#include "publishing/analytics/AnalyticsService.h"
#include "publishing/banners/BannerAds.h"
#include "publishing/locations/LocationCommands.h"
#include "publishing/locations/LocationManagers.h"
#include "publishing/permissions/RelayAndroidPermissionsWrapper.h"
#include "publishing/rateus/RateUsService.h"
#include "publishing/rewarded/RewardedAdCommands.h"
#include "publishing/sdk/BRPCore.h"
#include "tests/app/BootTest.h"

namespace nuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Boots the game for each test, scripts the SDK's answers through the bridge, and records the
// signals that come back as short texts such as "done true" for comparison in order.
class AdvertsTest : public BootTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Boot());
    RunSeconds(20);  // Past the launch sequences' time-outs.
  }

  // Sets the two answers separately, so that a service can be ready and still refuse to show.
  void Script(const std::string& service, bool ready, bool accepts) {
    bridge.AnswerWith("brp." + service, "isReady", ready);
    bridge.AnswerWith("brp." + service, "show", accepts);
  }

  // Plays the SDK's part by sending a message to the game's receiver object, then runs frames so
  // that its effects are there when the test looks.
  void Send(std::string message, std::string text = "") {
    bridge.SendMessage("BRPluginsSceneObject", std::move(message), std::move(text));
    RunFrames();
  }

  // The listener outlives this call, so it captures its own copy of the name.
  void Hear(Signal<LocationResult>& signal, std::string name) {
    signal.Listen(nullptr, [=, this](const LocationResult& result) { Note(name, result.success); });
  }

  void Note(std::string_view what, bool value) { heard_.push_back(fmt::format("{} {}", what, value)); }
  // Reading also empties the record, so each expectation covers only what was heard since the one
  // before.
  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

  // A reference to the shared service: scripting or assigning it changes the bridge that the game
  // uses.
  NativeBridge& bridge = Service<NativeBridge>();

 private:
  std::vector<std::string> heard_;
};

TEST_F(AdvertsTest, AnInterstitialShowsIsRefusedOrIsNotReady) {
  Hear(Main().Get<InterstitialShownSignal>(), "shown");
  Hear(Main().Get<InterstitialDoneSignal>(), "done");
  auto& request = Main().Get<RequestInterstitialSignal>();
  request.Dispatch({});
  // With no advert ready, both signals report failure at once, so nobody waits for a close
  // message.
  EXPECT_THAT(Heard(), ElementsAre("shown false", "done false"));

  Script("Interstitials", true, false);
  request.Dispatch({});
  // A refusal after being ready differs in two ways: done comes before shown, and it reports true.
  EXPECT_THAT(Heard(), ElementsAre("done true", "shown false"));

  Script("Interstitials", true, true);
  request.Dispatch({});
  // The advert counts as a visible view until the SDK's close message arrives.
  EXPECT_TRUE(Main().Get<ILocationManager>().IsViewVisible());
  Send("OnInterstitialClosed");
  EXPECT_THAT(Heard(), ElementsAre("shown true", "done true"));
}

TEST_F(AdvertsTest, EachNewSessionWaitsForItsAdvertAndEndsInOneBannerRequest) {
  Main().Get<RequestBannersSignal>().Listen(nullptr, [this] { Note("banners", true); });
  Send("OnNewBRPSession");
  Send("OnInterstitialLoaded", R"({"loaded": true})");
  // The two waits bracket the delay: nothing by 9.5 seconds after the loaded message, and the
  // banner request by 10.5.
  RunSeconds(9.5);
  EXPECT_THAT(Heard(), IsEmpty());
  RunSeconds(1);
  EXPECT_THAT(Heard(), ElementsAre("banners true"));

  Send("OnNewBRPSession");
  Script("CrossPromotion", true, true);
  Send("OnCrossPromotionReady", R"({"loaded": true})");
  // Once a cross promotion is up, time alone does not end the wait, even twice as long as the one
  // above.
  RunSeconds(20);
  EXPECT_THAT(Heard(), IsEmpty());
  Send("OnCrossPromotionClosed");
  // The repeated close must not lead to a second banner request.
  Send("OnCrossPromotionClosed");
  EXPECT_THAT(Heard(), ElementsAre("banners true"));
}

TEST_F(AdvertsTest, TheNullLocationManagerHoldsNobody) {
  // Replaces the binding before the request is sent, so the request is handled with the null
  // manager; done then arrives without any shown or close message.
  Main().Bind<ILocationManager>().To<NullLocations>().Singleton().Shared();
  Hear(Main().Get<InterstitialDoneSignal>(), "done");
  Main().Get<RequestInterstitialSignal>().Dispatch({});
  EXPECT_THAT(Heard(), ElementsAre("done false"));
}

TEST_F(AdvertsTest, OnlyAWatchedVideoPaysAndOnlyOnce) {
  Main().Get<RewardedAdResultSignal>().Listen(nullptr, [this](bool watched, auto&) { Note("watched", watched); });
  // Any configured item will do, so the test takes the first instead of relying on a fixed id.
  const std::string ribbon = Main().Get<ItemConfigModel>().GetAllConfigs().front().id;
  auto request = [&] { Main().Get<RequestRewardedAdsSignal>().Dispatch({GameElementType::Item, ribbon, 2}); };
  Script("RewardedAds", true, true);
  request();
  // An unreadable result still ends the request, and counts as not watched.
  Send("OnRewardedAdsClosed", "not json");
  request();
  // Two requests in a row with no close between them: one of the pair is turned down, which
  // accounts for the second "watched false".
  request();
  Send("OnRewardedAdsClosed", R"({"shouldReward": true})");
  // The same result again finds no request left to pay, so it neither signals nor adds items.
  Send("OnRewardedAdsClosed", R"({"shouldReward": true})");
  EXPECT_THAT(Heard(), ElementsAre("watched false", "watched false", "watched true"));
  // The request asked for 2, so a second payment would show here as 4.
  EXPECT_EQ(Main().Get<InventoryStateModel>().GetQuantity(ribbon), 2);
}

TEST_F(AdvertsTest, MusicGoesOnWhenTheLastAdvertHasClosed) {
  Main().Get<PauseGameMusicSignal>().Listen(nullptr, [this](bool paused) { Note("paused", paused); });
  // The two adverts overlap. The first close leaves the other one open and so sends no signal;
  // only the second lets the music go on, which makes three signals from four messages.
  for (const char* message :
       {"OnInterstitialShown", "OnRewardedAdsShown", "OnInterstitialClosed", "OnRewardedAdsClosed"})
    Send(message);
  EXPECT_THAT(Heard(), ElementsAre("paused true", "paused true", "paused false"));
}

TEST_F(AdvertsTest, EventsGoToTargetFourAndTheJournalStaysSmall) {
  for (int count = 0; count < 5000; ++count) NVFlurry::Count("tap", "count", std::to_string(count));
  const std::string journal = ReadFile(DataFolder() / "analytics.jsonl").value();
  // 256u << 10 is 262,144 bytes.
  EXPECT_LE(journal.size(), 256u << 10);
  // The journal must start with a whole record, so old events are dropped at record boundaries,
  // and the newest event, number 4999, must still be in it.
  EXPECT_THAT(journal, testing::AllOf(testing::StartsWith(R"({"event":"tap")"), testing::HasSubstr(R"("4999")")));

  Json sent;
  // Keeps the arguments of the call for the check below and also returns them as the answer.
  bridge.Answer("brp.Analytics", "logEvent", [&](const Json& arguments) { return sent = arguments; });
  Game().Get<IAnalyticsService>().LogEvent(2, "visit", {}, true);
  // The 2 passed in reaches the SDK as 4, and the empty parameters travel as the text "{}" rather
  // than as a JSON object.
  EXPECT_EQ(JsonText(sent), R"([4,"visit","{}",true,false])");
}

TEST_F(AdvertsTest, RatingCoolsDownAndNeverIsRemembered) {
  RateUsService service;
  EXPECT_TRUE(service.ShouldShowRateUs());
  service.Show(true);
  EXPECT_TRUE(Service<BRPCore>().OnBackPressed()) << "the no-connection notice takes the back key";
  // The first press closed the notice, so the second finds nothing to take it.
  EXPECT_FALSE(Service<BRPCore>().OnBackPressed());
  // The steps of 179 and 2 bracket the cool-down: still refused at 179, allowed again at 181.
  engine.Step(179);
  EXPECT_FALSE(service.ShouldShowRateUs());
  engine.Step(2);
  EXPECT_TRUE(service.ShouldShowRateUs());
  service.DialogResultEvent(RateUsDialogResult::Later, true, false);
  // A newly made service refuses as well, so the choice is kept outside the object that received
  // it.
  EXPECT_FALSE(RateUsService().ShouldShowRateUs());
}

TEST_F(AdvertsTest, PermissionsAreGrantedBetweenFramesAndRefusedWithoutAWrapper) {
  RelayAndroidPermissionsWrapper permissions;
  // A full copy of the bridge, taken before the class is removed, so that the second half can
  // restore it by assignment.
  NativeBridge withWrapper = bridge;
  bridge.RemoveClass("com.brindle.androidpermissionswrapper.AndroidPermissionsWrapper");
  EXPECT_FALSE(permissions.IsPermissionGranted("camera"));
  // The missing class leads to a plain refusal and exactly one logged error. Taking the error here
  // also accounts for it as expected.
  EXPECT_EQ(TakeErrors("was not able to initiate java object."), 1);

  bridge = withWrapper;
  permissions.RequestPermissions({"camera", "album"}).Then(nullptr, [this](const PermissionRequestResult& result) {
    // "other" was never requested, so the result must report it as not granted.
    for (const char* name : {"album", "other"}) Note(name, result.IsGranted(name));
  });
  // The answer must not arrive inside the request call itself; it takes a frame to come.
  EXPECT_THAT(Heard(), IsEmpty());
  RunFrames();
  EXPECT_THAT(Heard(), ElementsAre("album true", "other false"));
}

}  // namespace
}  // namespace nuvo
