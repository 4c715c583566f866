/*
 * Connects the SDK's rewarded videos to the game's signals and promises. While a video plays,
 * isAdPlaying_ turns away a second ShowAd, whose continuation would otherwise replace the one
 * still waiting in the facade.
 */
#include "publishing/rewarded/RewardedAds.h"

#include "publishing/sdk/BRPAdverts.h"
#include "util/LogText.h"

namespace nuvo {

void RelayRewardedAdsProvider::OnInjected() {
  Service<BRPRewardedAds>().ReadyEvent.Listen(this, [this](bool ready) { rewardedAdReadySignal->Dispatch(ready); });
}

bool RelayRewardedAdsProvider::IsAdReady() { return Service<BRPRewardedAds>().IsReady(); }

Promise<bool> RelayRewardedAdsProvider::ShowAd() {
  Log::Info("RelayRewardedAdsProvider.ShowAd");
  if (isAdPlaying_) return Promise<bool>::Rejected("Attempted to show a rewarded video while a video is playing");

  const Promise<bool> closed;
  // A refused show runs this callback inside the call with false, so the closed signal goes out
  // and the promise resolves with no will-show signal.
  const bool accepted = Service<BRPRewardedAds>().Show("rv", [self = Ref(this), closed](bool watched) {
    Log::Info("RelayRewardedAdsProvider.onRewardedAdDidClosedWithResultEvent - Ad watched:{}", LogText(watched));
    self->isAdPlaying_ = false;
    self->rewardedAdClosedSignal->Dispatch(watched);
    closed.Resolve(watched);
  });
  if (accepted) {
    // Set only on acceptance, since after a refusal no later close would clear it.
    isAdPlaying_ = true;
    rewardedAdWillShowSignal->Dispatch();
  }
  return closed;
}

}  // namespace nuvo
