/*
 * Declares a suite whose tests reach adverts by two routes, calls on injected services and
 * injected signals. The tests share one signature, so each can be bound to the suite and
 * registered as a row in the same way.
 */
#pragma once

#include "devtools/qa/TestSuite.h"

namespace nuvo {

class IBannerAds;
class ILocationManager;
class IRewardedAds;
struct InterstitialDoneSignal;
struct RequestAppShelfSignal;
struct RequestInterstitialSignal;

/// Shows each kind of advert. What is ready is read when the suite opens.
class PublishingTestSuite : public TestSuite {
 private:
  void OnInjected() override;
  void ShowSessionStart(const TestCallback& report);
  void ShowRewardedAds(const TestCallback& report);
  void ShowInterstitial(const TestCallback& report);
  void ShowBanners(const TestCallback& report);
  void HideBanners(const TestCallback& report);
  void ShowMoreApps(const TestCallback& report);

  Inject<IRewardedAds> rewardedAds{this};
  Inject<ILocationManager> locationManager{this};
  Inject<IBannerAds> bannerAds{this};
  Inject<RequestAppShelfSignal> requestAppShelfSignal{this};
  // A request goes out on this signal, and its outcome comes back on the next.
  Inject<RequestInterstitialSignal> requestInterstitialSignal{this};
  Inject<InterstitialDoneSignal> interstitialDoneSignal{this};
};

}  // namespace nuvo
