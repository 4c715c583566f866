/*
 * Fills the game context with the rows for buttons, the map and the phone, mostly signals that
 * need one common instance and no command.
 */
#include "app/bindings/Rows.h"
#include "game/map/MapStars.h"
#include "game/map/MyStatus.h"
#include "game/phone/PhoneSignals.h"
#include "game/widgets/GameButtonSignals.h"
#include "game/widgets/LoadLevelButtons.h"
#include "game/widgets/TouchAnimation.h"

namespace nuvo {

void Rows::BindMap(Context& game) {
  game.Bind<GameCommonIdButtonSignal>().Singleton();
  game.Bind<ChangeSwitchButtonStatusSignal>().Singleton();
  game.Bind<ForbidButtonUITouchSignal>().Singleton();
  game.Bind<CanClickButtonSignal>().Singleton();
  game.Bind<SetButtonStateSignal>().Singleton();
  // Touch down and touch up have separate commands, so a change to the one animation leaves the
  // other's command alone.
  game.On<GameUITouchDownAnimationSignal>().Run<GameUITouchDownAnimationCommand>();
  game.On<GameUITouchUpAnimationSignal>().Run<GameUITouchUpAnimationCommand>();

  game.Bind<SendGameSceneIdSignal>().Singleton();
  game.Bind<MapStarFlyFinishSignal>().Singleton();
  // The one map signal here that does its work through a command.
  game.On<GameLoadMyStatusSignal>().Run<GameLoadMyStatusCommand>();

  game.Bind<GamePhoneMessageSignal>().Singleton();
  game.Bind<GamePhoneMessageCloseSignal>().Singleton();
  game.Bind<GamePhoneMessageDestorySignal>().Singleton();
  game.Bind<HaveMessageNowSignal>().Singleton();
}

}  // namespace nuvo
