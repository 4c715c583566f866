/*
 * Adds a row for each advert action and turns its outcome into a result. Readiness is read once,
 * while the rows are added, and becomes each row's fixed precondition. Session start, rewarded ads
 * and banners answer through promises. The interstitial is requested by one signal and answered by
 * another, and the app shelf is requested without waiting for an answer.
 */
#include "devtools/qa/suites/PublishingTestSuite.h"

#include "publishing/banners/BannerAds.h"
#include "publishing/locations/LocationCommands.h"
#include "publishing/rewarded/RewardedAds.h"

namespace nuvo {
namespace {

TestCaseResult Shown(bool success) {
  return TestCaseResult::CreateFromCondition(success, "Successfully shown", "Failed to show");
}

}  // namespace

void PublishingTestSuite::OnInjected() {
  using Suite = PublishingTestSuite;
  const auto add = [this](auto test, const char* label, bool ready, const char* whyNot) {
    AddTest(std::bind_front(test, this), label, "", ready, whyNot);
  };
  add(&Suite::ShowSessionStart, "Show Session Start", locationManager->IsReady(ApplicationLocation::AppLoaded),
      "Session Start location is not ready");
  add(&Suite::ShowRewardedAds, "Show Rewarded Ads", rewardedAds->IsAdReady(), "Rewarded ads are not ready");
  add(&Suite::ShowInterstitial, "Show Interstitial", locationManager->IsReady(ApplicationLocation::SceneTransitions),
      "Scene Transitions location is not ready");
  add(&Suite::ShowBanners, "Show Banners", bannerAds->IsActive(), "Banner ads are not active");
  add(&Suite::HideBanners, "Hide Banners", bannerAds->IsActive(), "Banner ads are not active");
  add(&Suite::ShowMoreApps, "MoreApps", locationManager->IsReady(ApplicationLocation::MoreApps),
      "More apps location is not ready");
}

void PublishingTestSuite::ShowSessionStart(const TestCallback& report) {
  locationManager->Show(ApplicationLocation::AppLoaded).Then(this, [report](const LocationResult& result) {
    report(Shown(result.success));
  });
}

void PublishingTestSuite::ShowRewardedAds(const TestCallback& report) {
  rewardedAds->ShowAd()
      .Then(this, [report](bool watched) { report(Shown(watched)); })
      .Catch(this, ReportFailure(report));
}

void PublishingTestSuite::ShowInterstitial(const TestCallback& report) {
  // The listener is set before the request goes out, since an answer dispatched during the request
  // would otherwise be missed.
  interstitialDoneSignal->ListenOnce(this, [report](const LocationResult& result) { report(Shown(result.success)); });
  requestInterstitialSignal->Dispatch({});
}

void PublishingTestSuite::ShowBanners(const TestCallback& report) {
  // The promise carries no value, so resolving alone counts as shown.
  bannerAds->Show().Then(this, [report] { report(Shown(true)); }).Catch(this, ReportFailure(report));
}

void PublishingTestSuite::HideBanners(const TestCallback& report) {
  // The details are empty, so the marker changes and the row keeps its text.
  bannerAds->Hide().Then(this, [report] { report({TestCaseResultCode::Success}); }).Catch(this, ReportFailure(report));
}

void PublishingTestSuite::ShowMoreApps(const TestCallback& report) {
  // The result tells whether the location is ready at this tap, not whether the shelf appeared;
  // the shelf is requested either way.
  report(TestCaseResult::CreateFromCondition(locationManager->IsReady(ApplicationLocation::MoreApps),
                                             "More Apps Available", "More Apps Unavailable"));
  requestAppShelfSignal->Dispatch();
}

}  // namespace nuvo
