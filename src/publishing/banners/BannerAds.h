#pragma once

#include "engine/flow/Command.h"
#include "engine/flow/Promise.h"

namespace nuvo {

struct BannerAdsShownSignal : Signal<> {};
struct BannerAdsHiddenSignal : Signal<> {};
struct BannerAdsWillDisplaySignal : Signal<> {};
struct BannerAdsClosedSignal : Signal<> {};
struct RequestBannersSignal : Signal<> {};

/// A strip of advert at the screen's edge.
class IBannerAds {
 public:
  virtual ~IBannerAds() = default;
  virtual BannerAdsShownSignal& ShownSignal() = 0;
  virtual BannerAdsHiddenSignal& HiddenSignal() = 0;
  virtual BannerAdsWillDisplaySignal& WillDisplaySignal() = 0;
  virtual BannerAdsClosedSignal& ClosedSignal() = 0;
  virtual bool IsShowing() = 0;
  virtual Promise<> Show() = 0;
  virtual Promise<> Hide() = 0;
  virtual bool IsAlignedToTop() = 0;
  virtual float GetAdHeight() = 0;
  /// As a fraction of the screen's height.
  virtual float GetAdHeightInPercentage() = 0;
  virtual bool IsActive() = 0;
};

/// Claims to be showing, but has no height. Its promises stay pending.
class NullBannerAds : public IBannerAds, public Injectable {
 public:
  BannerAdsShownSignal& ShownSignal() override { return *bannerAdsShownSignal; }
  BannerAdsHiddenSignal& HiddenSignal() override { return *bannerAdsHiddenSignal; }
  BannerAdsWillDisplaySignal& WillDisplaySignal() override { return *bannerAdsWillDisplaySignal; }
  BannerAdsClosedSignal& ClosedSignal() override { return *bannerAdsClosedSignal; }
  bool IsShowing() override { return true; }
  Promise<> Show() override { return {}; }
  Promise<> Hide() override { return {}; }
  bool IsAlignedToTop() override { return false; }
  float GetAdHeight() override { return 0; }
  float GetAdHeightInPercentage() override { return 0; }
  bool IsActive() override { return false; }

 private:
  Inject<BannerAdsShownSignal> bannerAdsShownSignal{this};
  Inject<BannerAdsHiddenSignal> bannerAdsHiddenSignal{this};
  Inject<BannerAdsWillDisplaySignal> bannerAdsWillDisplaySignal{this};
  Inject<BannerAdsClosedSignal> bannerAdsClosedSignal{this};
};

/// The SDK has no banner service in this game, so this one only tells what it was asked.
class RelayBannerAdsProvider : public NullBannerAds {
 public:
  bool IsShowing() override { return false; }
  Promise<> Show() override;
  Promise<> Hide() override;
  float GetAdHeightInPercentage() override;
};

class ShowBannersCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<IBannerAds> bannerAds{this};
};

}  // namespace nuvo
