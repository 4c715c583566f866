/*
 * Keeps a button in step with whether the more-apps location is ready. It refreshes on
 * registering, a few times on timers after that, and whenever another location closes. Regaining
 * focus with an internet connection also offers the button. A click plays a sound and sends a
 * request; the view opens nothing itself.
 */
#include "data/time/IReachability.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundMapping.h"
#include "presentation/views/GameView.h"
#include "publishing/locations/LocationCommands.h"

namespace nuvo {

/// Opens the publisher's other apps; hidden, or out of use, while they are not ready.
class MoreAppsButtonView : public MainView {
 public:
  bool hideIfNotReady = true;
  /// Seconds between checks of readiness; 0 or less for none.
  float checkShowAvailabilityLoopLength = 2;

  void OnClick() {
    soundManager->PlaySound(SoundMapping::Map().GeneralButtonClick, SoundLayer::Main, false);
    requestAppShelfSignal->Dispatch();
  }

  void RefreshButtonVisibility() {
    // Three outcomes: ready offers the button, not ready either hides it or, with hideIfNotReady
    // off, leaves it in sight but not interactable.
    if (locationManager->IsReady(ApplicationLocation::MoreApps)) {
      Offer();
    } else if (hideIfNotReady) {
      SetVisible(false);
      Log::Info("MoreAppsButtonView - Hiding more apps since it is not ready");
    } else {
      Get<Button>()->interactable = false;
      Log::Info("MoreAppsButtonView - More apps set to non-interactable since it is not ready");
    }
  }

  void SetVisible(bool visible) {
    CanvasGroup& group = *GetNode().GetOrAdd<CanvasGroup>();
    // The bool becomes an alpha of 1 or 0. Touches are switched as well, since a transparent group
    // could still take them.
    group.alpha = visible;
    group.takesTouches = visible;
  }

  void OnApplicationFocus(bool focused) override {
    if (focused && networkCheck->HasInternetConnection()) Offer();
  }
  // Coming back from a pause counts as gaining focus; going into one does nothing.
  void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }

 private:
  static constexpr int kMaxRefreshAttempts = 3;

  void OnRegister() override {
    RefreshButtonVisibility();
    // All the timers are set up front. With the default length of 2 they fire after 2, 4, 6 and 8
    // seconds, in addition to the refresh above.
    if (checkShowAvailabilityLoopLength > 0)
      for (int attempt = 1; attempt <= kMaxRefreshAttempts + 1; ++attempt)
        Invoke(checkShowAvailabilityLoopLength * float(attempt), [this] { RefreshButtonVisibility(); });
    locationClosedSignal->Listen(this, [this](const LocationResult& result) {
      Log::Info("MoreAppsButtonView.OnLocationClosed {} - Refreshing more apps button visibility",
                result.location.Name());
      // The close of the more-apps location itself leaves the button as it is.
      if (result.location != ApplicationLocation::MoreApps) RefreshButtonVisibility();
    });
  }

  void Offer() {
    // Undoes both ways of withdrawing the button, whichever was used before.
    SetVisible(true);
    Get<Button>()->interactable = true;
  }

  Inject<RequestAppShelfSignal> requestAppShelfSignal{this};
  Inject<SoundManager> soundManager{this};
  Inject<IReachability> networkCheck{this};
  Inject<ILocationManager> locationManager{this};
  Inject<LocationClosedSignal> locationClosedSignal{this};
};
NUVO_COMPONENT(MoreAppsButtonView, hideIfNotReady, checkShowAvailabilityLoopLength, OnClick);

}  // namespace nuvo
