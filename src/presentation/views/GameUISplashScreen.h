#pragma once

#include "engine/flow/Signal.h"
#include "presentation/views/GameView.h"

namespace nuvo {

/// Fades the overlay to a colour in that many seconds.
struct ShowUISplashScreenSignal : Signal<Color, float> {};
/// Fades it out in that many seconds.
struct HideUISplashScreenSignal : Signal<float> {};

/// On an image over the whole interface: a flash, or a fade to a colour.
class GameUISplashScreen : public GameView {
 protected:
  void OnRegister() override;

 private:
  Inject<ShowUISplashScreenSignal> showUISplashScreenSignal{this};
  Inject<HideUISplashScreenSignal> hideUISplashScreenSignal{this};
};

}  // namespace nuvo
