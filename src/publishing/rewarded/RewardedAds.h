#pragma once

#include "engine/flow/Inject.h"
#include "engine/flow/Promise.h"

namespace nuvo {

struct RewardedAdReadySignal : Signal<bool> {};
struct RewardedAdWillShowSignal : Signal<> {};
/// With whether it was watched to its end.
struct RewardedAdClosedSignal : Signal<bool> {};

/// A video that the player chooses to watch for a reward.
class IRewardedAds {
 public:
  virtual ~IRewardedAds() = default;
  /// Resolved with whether it was watched to its end; rejected while another plays.
  virtual Promise<bool> ShowAd() = 0;
  virtual bool IsAdReady() = 0;
  virtual bool IsAdPlaying() = 0;
};

class RelayRewardedAdsProvider : public IRewardedAds, public Injectable {
 public:
  void OnInjected() override;
  Promise<bool> ShowAd() override;
  bool IsAdReady() override;
  bool IsAdPlaying() override { return isAdPlaying_; }

 private:
  Inject<RewardedAdReadySignal> rewardedAdReadySignal{this};
  Inject<RewardedAdWillShowSignal> rewardedAdWillShowSignal{this};
  Inject<RewardedAdClosedSignal> rewardedAdClosedSignal{this};
  bool isAdPlaying_ = false;
};

class NullRewardedAds : public IRewardedAds {
 public:
  Promise<bool> ShowAd() override { return Promise<bool>::Resolved(false); }
  bool IsAdReady() override { return true; }
  bool IsAdPlaying() override { return false; }
};

}  // namespace nuvo
