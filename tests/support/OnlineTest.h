#pragma once

#include <gmock/gmock.h>

#include "engine/platform/Http.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "kernel/facade/IGeneralDialogService.h"
#include "kernel/services/ComponentService.h"
#include "online/ServiceRows.h"
#include "online/social/NullSocialProviders.h"
#include "online/sync/ModelSyncService.h"
#include "presentation/modals/AppModalHandle.h"
#include "tests/support/DataTest.h"
#include "tests/support/FakeGameServer.h"

namespace nuvo {

/// Keeps the dialogs instead of showing them.
struct RecordedDialogs : ComponentService, IGeneralDialogService {
  std::vector<GeneralDialogData> shown;

  ModalPtr Show(GeneralDialogData data, bool, bool, bool) override {
    shown.push_back(std::move(data));
    return MakeModal("never loaded");
  }
};
NUVO_COMPONENT(RecordedDialogs);

/// A data test with the online layer's rows, pointed at a game server of its own. It fails if a token that the server
/// gave out reaches the log or a file.
class OnlineTest : public DataTest {
 protected:
  explicit OnlineTest(std::string_view application = R"({"RecordedDialogs": {}})") : DataTest(application) {
    Configure(Json::object());
    BindOnlineServiceRows(mainContext);
    mainContext.Bind<IGeneralDialogService>().ToValue(&dialogs).Shared();
    mainContext.Bind<ISocialService>().To<NullSocialProvider>().Singleton().Shared();
    mainContext.Bind<ISocialNetworkService>().To<NullSocialNetworkProvider>().Singleton().Shared();
  }

  void TearDown() override { ExpectKeptSecret(FakeGameServer::kTokenPrefix); }

  /// Changes keys of the document "connection", before any service has read it.
  void Configure(const Json& settings) {
    WriteFileAtomically(content_.Path() / "Config/connection.json", JsonText(server.ConnectionDocument(settings)));
    Resources::SetFolders({content_.Path(), Resources::DefaultFolder()});
  }

  /// As RunUntil, but game time waits for the server.
  bool Serve(const std::function<bool()>& condition, double seconds = 60) {
    return RunUntil(
        [&] {
          WaitForHttp(std::chrono::milliseconds(100));
          return condition();
        },
        seconds);
  }
  void ServeSeconds(double seconds) {
    Serve([] { return false; }, seconds);
  }

  /// The promise's value; nothing when it is rejected, for the reason in `rejection`.
  template <class T>
  std::optional<T> Await(Promise<T> promise) {
    EXPECT_TRUE(Serve([&] { return !promise.IsPending(); })) << "The promise never settled";
    std::optional<T> result;
    if (!promise.IsPending())
      promise.Then(nullptr, [&](const T& value) { result = value; }).Catch(nullptr, [&](const std::string& reason) {
        rejection = reason;
      });
    return result;
  }

  /// Starts the synchronisation as start-up does; true once the first download is stored.
  bool Connect() {
    const Promise<> started = Get<ModelSyncService>().TryConnectToServer();
    Serve([&] { return !started.IsPending(); });
    return Get<ModelSyncService>().State() == ModelSyncService::SyncLoopState::Connected;
  }

  void ExpectKeptSecret(const std::string& secret) {
    for (const std::string& line : logged) EXPECT_THAT(line, testing::Not(testing::HasSubstr(secret)));
    for (const auto& file : std::filesystem::recursive_directory_iterator(DataFolder()))
      EXPECT_EQ(ReadFile(file).value_or("").find(secret), std::string::npos) << file;
  }

  FakeGameServer server;
  RecordedDialogs& dialogs = *application.Transform().GetOrAdd<RecordedDialogs>();
  std::string rejection;

 private:
  TemporaryFolder content_;
};

}  // namespace nuvo
