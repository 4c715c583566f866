/*
 * Keeps a node clear of the banner by recomputing its height at the start and whenever a banner is
 * shown or hidden.
 */
#include "engine/core/Screen.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "presentation/views/GameView.h"
#include "publishing/banners/BannerAds.h"

namespace nuvo {

/// Lifts its node above a banner while one shows.
class AdjustToBannersHeightView : public GameView {
 public:
  void Start() override {
    GameView::Start();
    // Must be read before the first UpdatePosition, which moves the node.
    originalY_ = Position().y;
    LogPosition("original");
    // Covers a banner that was already showing before the listeners were added.
    UpdatePosition();
    bannerAdsShownSignal->Listen(this, &AdjustToBannersHeightView::UpdatePosition);
    bannerAdsHiddenSignal->Listen(this, &AdjustToBannersHeightView::UpdatePosition);
  }

 private:
  void UpdatePosition() {
    LogPosition("before");
    const float lift = bannerAds->IsShowing() ? bannerAds->GetAdHeightInPercentage() * float(Screen::Height()) : 0;
    // Adds the lift to the original height, not the current one, so repeated signals do not pile
    // up: a fraction of 0.05 on a screen 1920 high lifts by 96 each time.
    GetNode().SetPosition({Position().x, originalY_ + lift, Position().z});
    LogPosition("after");
  }

  void LogPosition(std::string_view label) const {
    if (!Service<Application>().isDevelopmentBuild) return;
    Log::Info("adjust to banner - {} ; position {} : ({},{},{})", Name(), label, Position().x, Position().y,
              Position().z);
  }

  Inject<IBannerAds> bannerAds{this};
  Inject<BannerAdsShownSignal> bannerAdsShownSignal{this};
  Inject<BannerAdsHiddenSignal> bannerAdsHiddenSignal{this};
  float originalY_ = 0;
};
NUVO_COMPONENT(AdjustToBannersHeightView);

}  // namespace nuvo
