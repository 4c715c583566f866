#include "app/bindings/Rows.h"
#include "game/widgets/GameButtonSignals.h"
#include "game/widgets/TouchAnimation.h"

namespace nuvo {

void Rows::BindMap(Context& game) {
  game.Bind<GameCommonIdButtonSignal>().Singleton();
  game.Bind<ChangeSwitchButtonStatusSignal>().Singleton();
  game.Bind<ForbidButtonUITouchSignal>().Singleton();
  game.Bind<CanClickButtonSignal>().Singleton();
  game.Bind<SetButtonStateSignal>().Singleton();
  game.On<GameUITouchDownAnimationSignal>().Run<GameUITouchDownAnimationCommand>();
  game.On<GameUITouchUpAnimationSignal>().Run<GameUITouchUpAnimationCommand>();
}

}  // namespace nuvo
