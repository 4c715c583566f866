#pragma once

#include "presentation/views/GameView.h"

namespace nuvo {

class IBannerAds;
struct RequestInterstitialSignal;

/// Calls for buttons that try out the adverts.
class VantaDemo : public GameView {
 public:
  void ShowBanners();
  void HideBanners();
  void ShowInterstitial();

 private:
  Inject<IBannerAds> bannerAds{this};
  Inject<RequestInterstitialSignal> requestInterstitialSignal{this};
};

}  // namespace nuvo
