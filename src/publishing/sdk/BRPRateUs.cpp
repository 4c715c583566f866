/*
 * Leads the player to a store rating in two ways and reports the attempts to analytics. Button()
 * opens the store page through the SDK's launcher, or shows a notice when offline; Popup() asks
 * for the review sheet only when the connection and the SDK's popup manager both allow it. The
 * notice is the only state, and its Close() removes it through HandleAndroidBackPressed().
 */
#include "publishing/sdk/BRPRateUs.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "publishing/sdk/BRPCore.h"
#include "publishing/sdk/BRPReporting.h"
#include "publishing/sdk/NativeService.h"

namespace nuvo {
namespace {

constexpr int64_t kAllTargets = 7;

class BRPRateUsNotConnected : public Component {
 public:
  void Close() { Service<BRPRateUs>().HandleAndroidBackPressed(); }
};
NUVO_COMPONENT(BRPRateUsNotConnected, Close);

void Report(const std::string& event, bool shown, bool noInternet, const char* response) {
  BRPAnalytics::LogEvent(kAllTargets, event,
                         {{"showrateus", shown}, {"noInternet", noInternet}, {"response", response}},
                         /*timed=*/false, /*internal=*/true);
}

void OpenStorePage() {
  const auto launcher = NativeObject::Find(kSdkAppLauncherClass);
  if (!launcher) return Log::Info("BRPRateUs:: Could not initiate appLauncher - class not found");
  Log::Info("BRPRateUs:: call appLauncher");
  launcher->Call("OpenAppImpl", "google", nullptr, nullptr, NativeBridge::kActivity);
}

}  // namespace

void BRPRateUs::Button() {
  if (!IsIncluded(&BRPIncludedServicesSettings::rateUs)) return;
  Log::Info("BRPRateUs::Button:");
  const bool connected = Service<BRPCore>().IsConnectedToTheInternet();
  // Goes out on both branches: connected gives shown true and "rate", offline gives noInternet
  // true and "NA".
  Report("rateUsButton", connected, !connected, connected ? "rate" : "NA");
  if (connected) return OpenStorePage();
  // A second press while offline keeps the open notice and does not stack another on it.
  if (!notice_) notice_ = Instantiate("BRPRateUsNotConnectedCanvas");
}

void BRPRateUs::Popup() {
  if (!IsIncluded(&BRPIncludedServicesSettings::rateUs)) return;
  Log::Info("BRPRateUs::Popup");
  if (!Service<BRPCore>().IsConnectedToTheInternet()) {
    Report("rateUsPopup", false, true, "NA");
    return Log::Info("BRPRateUs::ShouldSuggestRateUs: not connected to the internet. will not show.");
  }
  const auto popups = SdkService("getPopUpMgr", "BRPPopupMgr::AndroidImpl: failed to get native instance.");
  const bool agreed = popups && popups->Call<bool>("shouldShow", "RateUs");
  // Sent whatever the answer; a missing popup manager counts as a refusal.
  Report("rateUsPopup", agreed, false, "NA");
  if (!agreed) return Log::Info("BRPRateUs::ShouldSuggestRateUs: PopupMgr return false. will not show.");
  const auto manager = SdkServiceManager();
  if (!manager) return Log::Info("GoToRate:: could not find service manager");
  Log::Info("GoToRate:: show inapp review");
  manager->Call("ShowInAppReview");
}

bool BRPRateUs::HandleAndroidBackPressed() {
  if (!notice_) return false;
  // The member is emptied along with the node's destruction, so the next offline press can make a
  // new notice.
  std::exchange(notice_, nullptr)->Destroy();
  return true;
}

}  // namespace nuvo
