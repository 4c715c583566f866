#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/flow/Signal.h"
#include "publishing/sdk/NativeService.h"

namespace nuvo {

/// What an advert earned.
struct BRPILRDData {
  double revenue = 0;
  std::string currency, precision, responseId, network;
};

/// What the four advert facades share.
class AdvertFacade {
 public:
  /// Told whether the advert earned its reward, which only a watched video does.
  using Continuation = std::function<void(bool shouldReward)>;

  bool IsReady() const;
  /// `onClosed` replaces any earlier one. It runs when the advert closes, or inside this call when it is refused.
  bool Show(const std::string& location, Continuation onClosed);
  /// For the receiver of the close message.
  void Closed(bool shouldReward);

  Signal<bool> ReadyEvent;

 protected:
  struct Kind {
    const char* getter;
    const char* failure;
    /// Null when the service cannot be left out.
    bool BRPIncludedServicesSettings::* included;
    /// A second close message runs the continuation again.
    bool keepsContinuation;
    const char* show = "show";
    const char* isReady = "isReady";
  };

  explicit AdvertFacade(Kind kind) : kind_(kind) {}

 private:
  std::optional<NativeObject> Native() const;

  Kind kind_;
  Continuation continuation_;
};

struct BRPInterstitials : AdvertFacade {
  BRPInterstitials();
};

struct BRPRewardedAds : AdvertFacade {
  BRPRewardedAds();
};

struct BRPCrossPromotion : AdvertFacade {
  BRPCrossPromotion();
};

/// The stand of the publisher's other apps.
struct BRPPromotion : AdvertFacade {
  BRPPromotion();
  bool ShowStand(const std::string& location, Continuation onClosed) { return Show(location, std::move(onClosed)); }
};

/// The advert at launch, which the SDK shows by itself.
struct BRPOpenAds {
  /// A template to show while it loads, instead of the SDK's own.
  std::string CustomLoadingScreen;
  Signal<BRPILRDData> OnShowingOpenAdsHasFinished;
};

}  // namespace nuvo
