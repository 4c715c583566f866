/*
 * Fetches one small address over and over and turns the answers into a known online state, with a
 * signal on each change. The address lives in a service shared by the whole run; OnInjected
 * settles it before polling starts, and each probe reads it afresh. Poll is what updates
 * isConnected_, while a single check reports only to its own callback.
 */
#include "online/connection/NetworkCheck.h"

#include "data/settings/GeneralParameterConfigModel.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"
#include "kernel/facade/IGeneralDialogService.h"
#include "online/connection/ConnectionSettings.h"
#include "util/LogText.h"

namespace nuvo {
namespace {

constexpr float kCheckDelaySeconds = 5;

/// One for the run, because the request layer needs it even before there is a NetworkCheck.
struct ProbeAddress {
  std::string url = ConnectionSetting("networkCheckUrl");
};

}  // namespace

const std::string& NetworkCheck::NetworkCheckUrl() { return Service<ProbeAddress>().url; }

std::shared_ptr<HttpRequest> NetworkCheck::Probe(std::string_view suffix) {
  const std::string& url = NetworkCheckUrl();
  // An unset address stays empty, so that the suffix is not fetched on its own.
  return Fetch({.url = url.empty() ? "" : url + std::string(suffix), .followRedirects = true});
}

void NetworkCheck::OnInjected() {
  constexpr std::string_view kBundleQuery = "?bundleId=";
  std::string& url = Service<ProbeAddress>().url;
  // An override is used as given, without the game's id.
  if (const std::string override = generalParameterConfigModel->GetString("NetworkCheckUrl", ""); !override.empty()) {
    url = override;
    if (Service<Application>().isDevelopmentBuild)
      Log::Info("NetworkCheck: Overriding default network check url with url: {}", url);
  } else if (!url.empty() && url.find(kBundleQuery) == url.npos) {
    // The shared address is changed in place. The search above keeps a second injection from
    // adding the id twice.
    url.append(kBundleQuery).append(Application::kIdentifier);
  }
  if (!url.empty()) routines_.Run(Poll());
}

Routine NetworkCheck::Poll() {
  while (true) {
    // The number keeps caches from answering. The probe's server expects the second "?".
    const auto probe = Probe(fmt::format("?p={}", Random::Range(1, 100'000'000, Random::Stream::Polls)));
    co_await probe;
    const bool reachable = !probe->body.empty();
    // The field changes before the signal goes out, so it is up to date when listeners run. It
    // starts as false, so a first probe that fails sends no signal and a first success does.
    if (std::exchange(isConnected_, reachable) != reachable) networkConnectionChangedSignal->Dispatch(reachable);
    // Counted from the end of a probe: after one that took 2 seconds, the next starts 7 seconds
    // after it began.
    co_await Seconds(kCheckDelaySeconds);
  }
}

void NetworkCheck::CheckInternetConnectionAsync(std::function<void(bool)> callback) {
  routines_.Run([callback = std::move(callback)]() -> Routine {
    const auto probe = Probe();
    co_await probe;
    callback(probe->error.empty());
  });
}

void NetworkCheck::ShowNoConnectionPopup(std::string title, std::string message) {
  genericDialog->Show(
      {.title = std::move(title), .message = std::move(message), .hasCloseButton = false, .buttons = {{"OK"}}},
      /*isOverriding=*/true, /*isCloseOnOutSideTap=*/false, /*stacking=*/false);
}

void NetworkCheck::ShowNoSocialServicePopup() {
  if (Application::kPlatform == RuntimePlatform::Android)
    ShowNoConnectionPopup("Not Connected to Google Play", "Login to Google Play through device settings");
  else
    ShowNoConnectionPopup("Not connected to Game Center", "Login to Game Center through device settings");
}

void NetworkCheck::SetFakeNoConnection(bool fake) {
  Log::Info("NetworkCheck: SetFakeNoConnection : {}", LogText(fake));
  if (!Service<Application>().isDevelopmentBuild)
    return Log::Error("NetworkCheck: Faking no connection is only allowed in development builds");
  // This masks the answer of HasInternetConnection; Poll and its signal go on with the real state.
  fakeNoNetworkConnection_ = fake;
}

}  // namespace nuvo
