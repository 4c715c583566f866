/*
 * Carries adverts between the game and the SDK's native side. Outgoing calls go through
 * AdvertFacade, which fetches the native service for each call and holds one continuation.
 * Incoming messages reach the delegate components, which announce readiness, pause or resume the
 * music where the advert calls for it, and hand the close to AdvertFacade::Closed, which runs the
 * continuation. Launch adverts take another path: OpenAdsDelegate manages their loading screen and
 * dispatches the finished signal.
 */
#include "publishing/sdk/BRPAdverts.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "publishing/sdk/BRPCore.h"

namespace nuvo {

NUVO_RECORD(BRPILRDData, revenue, currency, precision, responseId, network)

namespace {

using Caller = BRPSoundMgr::Caller;

// One shape serves several messages: the ready handlers read loaded, cross-promotion also reads
// error, and the rewarded close reads shouldReward.
struct AdvertMessage {
  bool loaded = false, shouldReward = false;
  std::string error;
};
NUVO_RECORD(AdvertMessage, loaded, shouldReward, error)

void PauseMusic(bool pause, Caller caller) { Service<BRPCore>().sound.PauseGameMusic(pause, caller); }

void ReportReady(AdvertFacade& facade, const std::string& text) {
  facade.ReadyEvent.Dispatch(ReadSdkMessage<AdvertMessage>(text).loaded);
}

class InterstitialsDelegate : public Component {
 public:
  void OnInterstitialLoaded(const std::string& text) { ReportReady(Service<BRPInterstitials>(), text); }
  void OnInterstitialShown() { PauseMusic(true, Caller::INTERSTITIAL); }
  void OnInterstitialClosed() {
    // Resumes before the continuation runs, because the continuation may show another advert,
    // whose own pause this must not undo.
    PauseMusic(false, Caller::INTERSTITIAL);
    Service<BRPInterstitials>().Closed(false);
  }
};
NUVO_COMPONENT(InterstitialsDelegate, OnInterstitialLoaded, OnInterstitialShown, OnInterstitialClosed);

class RewardedAdsDelegate : public Component {
 public:
  void OnRewardedAdsReady(const std::string& text) { ReportReady(Service<BRPRewardedAds>(), text); }
  void OnRewardedAdsShown() { PauseMusic(true, Caller::REWARDED_ADS); }
  void OnRewardedAdsClosed(const std::string& text) {
    PauseMusic(false, Caller::REWARDED_ADS);
    // The reward flag comes from the SDK's message here; the other delegates pass a fixed false.
    Service<BRPRewardedAds>().Closed(ReadSdkMessage<AdvertMessage>(text).shouldReward);
  }
};
NUVO_COMPONENT(RewardedAdsDelegate, OnRewardedAdsReady, OnRewardedAdsShown, OnRewardedAdsClosed);

class CrossPromotionDelegate : public Component {
 public:
  void OnCrossPromotionReady(const std::string& text) {
    const auto message = ReadSdkMessage<AdvertMessage>(text);
    message.loaded
        ? Log::Info("CrossPromotionDelegate::OnCrossPromotionReady: ready")
        : Log::Warning("CrossPromotionDelegate::OnCrossPromotionReady: not ready. error - {}", message.error);
    Service<BRPCrossPromotion>().ReadyEvent.Dispatch(message.loaded);
  }
  // Uses the same music entry as interstitials, so closing either one clears the pause for both.
  void OnCrossPromotionShown() { PauseMusic(true, Caller::INTERSTITIAL); }
  void OnCrossPromotionClosed() {
    PauseMusic(false, Caller::INTERSTITIAL);
    Service<BRPCrossPromotion>().Closed(false);
  }
};
NUVO_COMPONENT(CrossPromotionDelegate, OnCrossPromotionReady, OnCrossPromotionShown, OnCrossPromotionClosed);

// Leaves the music alone: it has no handler for a shown message, and closing resumes nothing.
class PromotionDelegate : public Component {
 public:
  void OnPromotionLoaded(const std::string& text) { ReportReady(Service<BRPPromotion>(), text); }
  void OnPromotionClosed() { Service<BRPPromotion>().Closed(false); }
};
NUVO_COMPONENT(PromotionDelegate, OnPromotionLoaded, OnPromotionClosed);

// An open advert can end in two ways. Either it is shown, which hides the loading screen, and
// later closes, or CloseLoadingScreen ends the wait directly. Both send the finished signal; the
// second leaves the music alone, since only OnOpenAdShown pauses it.
class OpenAdsDelegate : public Component {
 public:
  void ShowLoadingScreen() {
    const std::string& custom = Service<BRPOpenAds>().CustomLoadingScreen;
    // A repeated message keeps the screen that is already up; the check on the next line covers a
    // template that gave no node.
    if (!loadingScreen_) loadingScreen_ = Instantiate(custom.empty() ? "BRPLoadingScreen" : custom);
    if (loadingScreen_) loadingScreen_->KeepAcrossScenes();
  }
  void OnOpenAdShown() {
    PauseMusic(true, Caller::OPEN_ADS);
    HideLoadingScreen();
  }
  void CloseLoadingScreen(const std::string& text) {
    HideLoadingScreen();
    Finished(text);
  }
  void OnOpenAdClosed(const std::string& text) {
    PauseMusic(false, Caller::OPEN_ADS);
    Finished(text);
  }

 private:
  void HideLoadingScreen() {
    // Emptying the reference lets a later ShowLoadingScreen make a new screen and makes a second
    // hide do nothing.
    if (loadingScreen_) std::exchange(loadingScreen_, nullptr)->Destroy();
  }
  static void Finished(const std::string& text) {
    Service<BRPOpenAds>().OnShowingOpenAdsHasFinished.Dispatch(ReadSdkMessage<BRPILRDData>(text));
  }

  Ref<Node> loadingScreen_;
};
NUVO_COMPONENT(OpenAdsDelegate, ShowLoadingScreen, OnOpenAdShown, CloseLoadingScreen, OnOpenAdClosed);

}  // namespace

BRPInterstitials::BRPInterstitials()
    : AdvertFacade({"getInterstitials", "BRPInterstitials::AndroidImpl: failed to get native instance.",
                    &BRPIncludedServicesSettings::interstitials, false}) {}

BRPRewardedAds::BRPRewardedAds()
    : AdvertFacade({"getRewardedAds", "BRPRewardedAds::AndroidImpl: failed to get native instance.",
                    &BRPIncludedServicesSettings::rvs, false}) {}

BRPCrossPromotion::BRPCrossPromotion()
    : AdvertFacade(
          {"getCrossPromotion", "BRPCrossPromotion::AndroidImpl: failed to get native instance.", nullptr, true}) {}

// Replaces the default native method names, so the shared Show and IsReady call showStand and
// isStandReady.
BRPPromotion::BRPPromotion()
    : AdvertFacade({"getPromotion", "BRPPromotion::AndroidImpl: failed to get promotion native instance.", nullptr,
                    true, "showStand", "isStandReady"}) {}

std::optional<NativeObject> AdvertFacade::Native() const {
  // A service that the settings leave out answers as not ready, and refuses to show, without the
  // native side being asked.
  if (kind_.included && !IsIncluded(kind_.included)) return {};
  return SdkService(kind_.getter, kind_.failure);
}

bool AdvertFacade::IsReady() const {
  const auto native = Native();
  return native && native->Call<bool>(kind_.isReady);
}

bool AdvertFacade::Show(const std::string& location, Continuation onClosed) {
  // Stored before the native call, so that both a prompt close message and the refusal below find
  // it.
  continuation_ = std::move(onClosed);
  const auto native = Native();
  if (native && native->Call<bool>(kind_.show, location)) return true;
  // A refusal still counts as a close without reward, so a caller that waits for the continuation
  // is not left hanging.
  Closed(false);
  return false;
}

void AdvertFacade::Closed(bool shouldReward) {
  // Taken out first: the continuation may show the next advert.
  const Continuation continuation = kind_.keepsContinuation ? continuation_ : std::exchange(continuation_, nullptr);
  // Empty when the caller passed none or an earlier close took it; calling an empty std::function
  // would throw.
  if (continuation) continuation(shouldReward);
}

}  // namespace nuvo
