/*
 * Launches the whole game inside the test, then questions the two injection contexts it leaves
 * behind: the kernel root's through Main() and the game root's through Game(). Replacement files
 * go in with Override() before Boot(), so that the launch finds them ahead of the built-in ones.
 * Boot() runs frames until the kernel is ready or a quit is requested, and its result tells which.
 * After that the tests compare instances, stored state and the lines collected in logged.
 */
#include "tests/app/BootTest.h"

#include <gmock/gmock.h>

#include "app/start/LoadBindingsCommand.h"
#include "characters/assets/ItemAssetSignals.h"
#include "data/database/IGameDB.h"
#include "data/economy/StoreManager.h"
#include "data/items/NuvoAssetData.h"
#include "data/settings/GameStateModel.h"
#include "data/settings/VANTAConfigModel.h"
#include "engine/core/Time.h"
#include "engine/flow/Context.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "game/flow/SceneSignals.h"
#include "kernel/application/GameApplication.h"
#include "kernel/context/ContextRoot.h"
#include "kernel/context/LifecycleSignals.h"
#include "kernel/services/AppInfo.h"
#include "online/connection/ConnectionHandler.h"
#include "online/connection/ConnectionSignals.h"
#include "online/social/SocialSync.h"
#include "online/sync/ModelSyncService.h"
#include "presentation/sdk/IAnalyticsService.h"
#include "presentation/sound/GameAudioData.h"
#include "presentation/widgets/Popups.h"
#include "publishing/analytics/AnalyticsService.h"
#include "tests/support/FakeGameServer.h"

namespace nuvo {
namespace {

using testing::HasSubstr;

TEST_F(BootTest, WithAServerTheSaveIsDownloadedBeforeTheGameStarts) {
  FakeGameServer server;
  server.SetPlayerData(FakeGameServer::kFirstPlayerId, {{"socialState", {{"playerName", "Amy"}}}});
  Override("Config/connection.json", JsonText(server.ConnectionDocument()));
  // No frame runs between Boot() and the read below, so a save still on its way when the kernel
  // reports ready would leave stored without the name.
  ASSERT_TRUE(Boot());
  std::string stored;
  Main().Get<IGameDB>().ReadState("socialState", [&](std::string_view json) { stored = json; });
  EXPECT_THAT(stored, HasSubstr("Amy"));
}

TEST_F(BootTest, EveryRowOfBothContextsResolves) {
  ASSERT_TRUE(Boot());
  // The loop below sees just the keys a context holds, so a row dropped while loading has to be
  // caught here, from the log.
  EXPECT_THAT(logged, testing::Each(testing::Not(HasSubstr("did not load binding"))));
  // The game's side first: a shared row may need one of its local rows.
  for (Context* context : {&Game(), &Main()}) {
    for (const std::type_info* key : context->Keys()) {
      // A throw is turned into a failure for its own key, and the loop goes on, so one run names
      // all the rows that do not resolve.
      try {
        EXPECT_TRUE(context->Resolve(*key).Get()) << TypeName(*key) << " is empty";
      } catch (const std::exception& error) {
        ADD_FAILURE() << TypeName(*key) << ": " << error.what();
      }
    }
  }
}

TEST_F(BootTest, TheStartCommandsRunOnceAndWaitForNothing) {
  ASSERT_TRUE(Boot());
  // Boot() advances the game's clock frame by frame. Staying under one second shows that no start
  // command held the launch up with a timed wait.
  EXPECT_LT(Time::Now(), 1);
  EXPECT_TRUE(Main().Get<GameStateModel>().GameStarted());
  // A second dispatch must find the start commands already spent: run again, they would raise the
  // launch count to 2.
  Main().Get<StartSignal>().Dispatch();
  EXPECT_EQ(Service<Preferences>().GetInt("TimesLaunched"), 1);
}

TEST_F(BootTest, EachRowIsSharedOrKeptAsItsTableSays) {
  ASSERT_TRUE(Boot());
  // A row kept local must not be visible from the other context. The first check looks for a leak
  // into the game's side, the next three for leaks into the main one.
  EXPECT_FALSE(Game().IsBound<ConnectionAllowUserToStartNewGameSignal>());
  EXPECT_FALSE(Main().IsBound<GameLoadLevelSignal>());
  EXPECT_FALSE(Main().IsBound<GameAudioData>());
  EXPECT_FALSE(Main().IsBound<CloseRankAndVideoSignal>());
  EXPECT_EQ(&Game().Get<RequestClothAssetBundleSignal>(), &Main().Get<RequestClothAssetBundleSignal>());
  // One row under two keys is one instance.
  EXPECT_EQ(&Game().Get<IStoreManager>(), static_cast<IStoreManager*>(&Main().Get<StoreManager>()));
  EXPECT_EQ(&Game().Get<ISyncService>(), static_cast<ISyncService*>(&Main().Get<ModelSyncService>()));
  EXPECT_EQ(&Game().Get<ISocialSync>(), static_cast<ISocialSync*>(&Main().Get<SocialSync>()));
  EXPECT_NE(Main().GetNew<ConnectionHandler>(), Main().GetNew<ConnectionHandler>());
  EXPECT_NE(Game().GetNew<NuvoAssetData>(), Game().GetNew<NuvoAssetData>());
  // The game's analytics key is its own instance, shared with the main context.
  IAnalyticsService& analytics = Game().Get<IAnalyticsService>();
  EXPECT_EQ(&analytics, &Main().Get<IAnalyticsService>());
  EXPECT_NE(&analytics, static_cast<IAnalyticsService*>(&Main().Get<AnalyticsService>()));
}

TEST_F(BootTest, ABadRowOfTheBindingListCostsOnlyItself) {
  ASSERT_TRUE(Boot());
  // Swaps in a new binding list and returns the id the game's side then sees. The model must
  // reload after the save to pick up the rows, and the binding made at boot is removed so that it
  // cannot answer in place of the new ones.
  const auto bindAppInfo = [](std::string_view rows) {
    Main().Get<IGameDB>().SaveConfig("vanta_config", "Bindings",
                                     fmt::format(R"({{"id":"Bindings","bindings":[{}]}})", rows));
    Main().Get<VANTAConfigModel>().Load();
    Main().Unbind<IAppInfo>();
    Main().Make<LoadBindingsCommand>()->Execute();
    return Game().Get<IAppInfo>().ApplicationId();
  };
  const std::string bad = R"({"Bind": "IAppInfo", "To": "GameDB"})";
  EXPECT_EQ(bindAppInfo(bad), "NullAppInfoService");
  // The good row follows the bad one, so it loads only if the failure does not stop the list.
  // CrossContext lets a row loaded through Main() answer in Game().
  EXPECT_EQ(bindAppInfo(
                bad + R"(, {"Bind": "IAppInfo", "To": "AppInfoService", "Options": ["ToSingleton", "CrossContext"]})"),
            Application::kIdentifier);
  // Both lists contain the bad row, one complaint for each; a third would mean that the boot
  // itself had dropped a row.
  EXPECT_THAT(logged, testing::Contains(HasSubstr("did not load binding")).Times(2));
}

TEST_F(BootTest, WithoutTheDatabaseTheRunEndsAndSaysWhy) {
  Override("LocalFramework/Brindle_Application.jsonc",
           R"({"GameApplication": {}, "ContextRoot": {}, "BindingTables": {}})");
  // The quit request ends the wait with ready_ still false, so a failed start returns here and
  // does not hang.
  EXPECT_FALSE(Boot());
  EXPECT_THAT(Service<Application>().Failure(), HasSubstr("database"));
  EXPECT_EQ(TakeErrors("Start-up failed"), 1);
}

struct Connection {
  const char* document;
  bool showsCanvas;
};

class DeveloperCanvasTest : public BootTest, public testing::WithParamInterface<Connection> {};

TEST_P(DeveloperCanvasTest, AReleaseBuildShowsItOnlyOnTheDevelopmentServer) {
  Override("Framework/Config/connection.json", GetParam().document);
  Override("Debug/DebugCanvas.jsonc", "{}");
  ASSERT_TRUE(Boot());
  EXPECT_EQ(Node::Find("DebugCanvas(Clone)") != nullptr, GetParam().showsCanvas);
}

// The first document names no server at all. The third gives server and serverDev the same
// address, which is what marks the development server, and expects the canvas.
INSTANTIATE_TEST_SUITE_P(
    Connections, DeveloperCanvasTest,
    testing::Values(Connection{R"({"syncType": "Off"})", false},
                    Connection{R"({"syncType": "Off", "server": "", "serverDev": ""})", false},
                    Connection{
                        R"({"syncType": "Off", "server": "http://127.0.0.1:1/", "serverDev": "http://127.0.0.1:1/"})",
                        true}));

}  // namespace
}  // namespace nuvo
