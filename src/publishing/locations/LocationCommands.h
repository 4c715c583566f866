#pragma once

#include "kernel/context/GameCommand.h"
#include "publishing/locations/ILocationManager.h"

namespace nuvo {

class GeneralParameterConfigModel;
class IBannerAds;
struct RequestBannersSignal;

struct RequestInterstitialSignal : Signal<ApplicationLocation> {};
struct InterstitialShownSignal : Signal<LocationResult> {};
struct InterstitialDoneSignal : Signal<LocationResult> {};
struct RequestAppShelfSignal : Signal<> {};
struct ParentalGateClosedSignal : Signal<> {};

/// A command that opens one location and stays until its first close.
class LocationCommand : public GameCommand {
 protected:
  void Open(const ApplicationLocation& location, float timeout);
  virtual void OnLocationResult(const LocationResult& result) = 0;
  virtual void OnLocationClosed(const LocationResult& result) = 0;

  Inject<ILocationManager> locationManager{this};

 private:
  std::shared_ptr<IPopupHandle> handle_;
};

/// The launch sequence: the launch advert, if there is one in time, and then banners.
class ShowSessionStartCommand : public LocationCommand {
 public:
  void Execute() override;

 private:
  void OnLocationResult(const LocationResult& result) override;
  void OnLocationClosed(const LocationResult& result) override;

  Inject<GeneralParameterConfigModel> generalParamtersConfigModel{this};
  Inject<RequestBannersSignal> requestBannersSignal{this};
};

class ShowInterstitialCommand : public LocationCommand {
 public:
  void Execute() override;

 private:
  void OnLocationResult(const LocationResult& result) override;
  void OnLocationClosed(const LocationResult& result) override { interstitialDoneSignal->Dispatch(result); }

  Inject<ApplicationLocation> location{this};
  Inject<InterstitialShownSignal> interstitialShownSignal{this};
  Inject<InterstitialDoneSignal> interstitialDoneSignal{this};
};

/// The publisher's other apps, with the banners out of the way meanwhile.
class ShowAppShelfCommand : public LocationCommand {
 public:
  void Execute() override;

 private:
  void OnLocationResult(const LocationResult& result) override;
  void OnLocationClosed(const LocationResult& result) override;

  Inject<IBannerAds> bannerAds{this};
  Inject<RequestBannersSignal> requestBannersSignal{this};
  bool bannersWereShown_ = false;
};

}  // namespace nuvo
