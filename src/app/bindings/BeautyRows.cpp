#include "app/bindings/Rows.h"
#include "minigames/beauty/BeautySignals.h"
#include "minigames/beauty/clinic/ClinicSignals.h"
#include "minigames/beauty/makeup/MakeupSignals.h"
#include "minigames/beauty/paint/GameMakeupSetupCommand.h"
#include "minigames/beauty/paint/NuvoMakeupPaintKit.h"

namespace nuvo {
namespace {

void BindPainting(Context& game) {
  game.Bind<NuvoMakeupPaintKit>().Shared();
  game.Bind<MakeupStepData>().Shared();
  game.Bind<GameMakeupSetupSignal>().Singleton().Shared();
  game.On<GameMakeupSetupSignal>().Run<GameMakeupSetupCommand>();
  game.Bind<PlayChataterAnimationSignal>().Singleton();
  game.Bind<SpaCategoryOverSignal>().Singleton();
  game.Bind<ShowOrHideToolTipSignal>().Singleton();
}

void BindMakeup(Context& game) {
  game.Bind<InitMakeupDragToolViewSignal>().Singleton();
  game.Bind<HideMakeupDragToolViewSignal>().Singleton();
}

void BindClinic(Context& game) {
  game.Bind<ClinicPlayAniSignal>().Singleton();
  game.Bind<IsClinicCanDragSignal>().Singleton();
  game.Bind<PlayStandLoopSignal>().Singleton();
  game.Bind<StopPlayStandLoopSignal>().Singleton();
  game.Bind<PlaySparyAnimSingal>().Singleton();
  game.Bind<ClinicItemUpDownStateSignal>().Singleton();
  game.Bind<ClinicTipSignal>().Singleton();
  game.Bind<SprayHandTipSignal>().Singleton();
  game.Bind<BornValueAddSignal>().Singleton();
  game.Bind<CloseBornGameSignal>().Singleton();
}

}  // namespace

void Rows::BindBeauty(Context& game) {
  BindPainting(game);
  BindMakeup(game);
  BindClinic(game);
}

}  // namespace nuvo
