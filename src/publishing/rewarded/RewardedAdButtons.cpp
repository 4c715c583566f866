/*
 * Holds two buttons for rewarded videos. RewardedAdsButtonView checks readiness on registering
 * and, if no video is ready, hides or disables itself; a click plays a sound and dispatches a
 * request that carries the reward, without granting anything itself. GameRVButtonControllerView
 * only plays its sound and sets two flags.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundMapping.h"
#include "presentation/views/GameView.h"
#include "publishing/rewarded/RewardedAdCommands.h"
#include "publishing/rewarded/RewardedAds.h"

namespace nuvo {

/// Offers a reward for a video, if one is ready when the button appears.
class RewardedAdsButtonView : public MainView {
 public:
  // The type, key and amount travel together with the request; the type later decides whether the
  // result handler adds to the inventory or to the currency.
  GameElementType rewardType = GameElementType::Currency;
  std::string key;
  int amount = 1;
  bool hideIfNoVideosAvalable = false;

  void OnRegister() override {
    if (rewardedAds->IsAdReady()) return;
    // Hiding returns early, so the Button component is fetched only when the view stays visible.
    if (hideIfNoVideosAvalable) return GetNode().SetActive(false);
    Get<Button>()->interactable = false;
  }

  void OnClick() {
    soundManager->PlaySound(SoundMapping::Map().GeneralButtonClick, SoundLayer::Main, false);
    requestRewardedAdsSignal->Dispatch({rewardType, key, amount});
  }

 private:
  Inject<IRewardedAds> rewardedAds{this};
  Inject<RequestRewardedAdsSignal> requestRewardedAdsSignal{this};
  Inject<SoundManager> soundManager{this};
};
NUVO_COMPONENT(RewardedAdsButtonView, rewardType, key, amount, hideIfNoVideosAvalable, OnClick);

/// The game's own video button, which asks for no video.
class GameRVButtonControllerView : public GameView {
 public:
  Ref<Label> targetLabel;
  bool iSRVReady = false, iSNeedCheck = true;

  void OnClick() {
    soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
    // Puts both flags back to their initial values.
    iSRVReady = false;
    iSNeedCheck = true;
  }

 private:
  Inject<RequestRewardedAdsSignal> requestRVAdsSignal{this};
  Inject<SoundManager> soundManager{this};
};
NUVO_COMPONENT(GameRVButtonControllerView, targetLabel, OnClick);

}  // namespace nuvo
