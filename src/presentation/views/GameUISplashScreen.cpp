#include "presentation/views/GameUISplashScreen.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NUVO_COMPONENT(GameUISplashScreen);

void GameUISplashScreen::OnRegister() {
  const auto fade = [node = Ref(&GetNode())](Color color, float seconds) { ColorTo(node, color, seconds); };
  showUISplashScreenSignal->Listen(this, fade);
  hideUISplashScreenSignal->Listen(this, [fade](float seconds) { fade(Color::White().WithAlpha(0), seconds); });
}

}  // namespace nuvo
