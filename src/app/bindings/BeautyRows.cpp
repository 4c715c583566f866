/*
 * Registers what the beauty minigames share through the game's context: signals, a few objects
 * that hold state, and the commands that answer some of the signals. BindBeauty is the one entry
 * and calls a helper for each area. Bind says how a type is provided, while On ties a signal to
 * the command that runs when it is dispatched. A signal must be the same object for its sender and
 * its listeners, which is why the signals bound here are singletons.
 */
#include "app/bindings/Rows.h"
#include "characters/panel/PanelSignals.h"
#include "minigames/beauty/BeautySignals.h"
#include "minigames/beauty/clinic/ClinicSignals.h"
#include "minigames/beauty/makeup/MakeupSignals.h"
#include "minigames/beauty/nails/NailPanel.h"
#include "minigames/beauty/paint/GameMakeupSetupCommand.h"
#include "minigames/beauty/paint/NuvoMakeupPaintKit.h"
#include "minigames/beauty/salon/SalonSignals.h"
#include "minigames/beauty/spa/SpaFace.h"
#include "minigames/beauty/spa/SpaPaintCommands.h"
#include "minigames/beauty/spa/SpaSignals.h"

namespace nuvo {
namespace {

// The paint kit, the step data and the setup signal are the only bindings here marked Shared.
void BindPainting(Context& game) {
  game.Bind<NuvoMakeupPaintKit>().Shared();
  game.Bind<MakeupStepData>().Shared();
  game.Bind<GameMakeupSetupSignal>().Singleton().Shared();
  game.On<GameMakeupSetupSignal>().Run<GameMakeupSetupCommand>();
  game.Bind<PlayChataterAnimationSignal>().Singleton();
  game.Bind<SpaCategoryOverSignal>().Singleton();
  game.Bind<ShowOrHideToolTipSignal>().Singleton();
}

// Neither signal is given a command here, so a dispatch reaches only those who listen to it
// themselves.
void BindMakeup(Context& game) {
  game.Bind<InitMakeupDragToolViewSignal>().Singleton();
  game.Bind<HideMakeupDragToolViewSignal>().Singleton();
}

// SpaFace is an object and not a signal; as a singleton it is one and the same for all who ask
// this context for it. Of the signals, only the setup and the cleaning of the main paint run
// commands.
void BindSpa(Context& game) {
  game.Bind<SpaFace>().Singleton();
  game.Bind<ShowOrHideSpaPlateSignal>().Singleton();
  game.Bind<RequestPlayAnimationSignal>().Singleton();
  game.Bind<MoveModelByPosSignal>().Singleton();
  game.Bind<SpaNozzleStatusSignal>().Singleton();
  game.Bind<GameSpaSetupSignal>().Singleton();
  game.On<GameSpaSetupSignal>().Run<GameSpaSetupCommand>();
  game.Bind<SpaCleanMainPaintSignal>().Singleton();
  game.On<SpaCleanMainPaintSignal>().Run<SpaCleanMainPaintCommand>();
}

// Signals only, with no commands tied to them here.
void BindSalon(Context& game) {
  game.Bind<PayItemAnimationSignal>().Singleton();
  game.Bind<ChangeNextItemSignal>().Singleton();
  game.Bind<ChangePreviousItemSignal>().Singleton();
  game.Bind<ChangeButtonSelectSignal>().Singleton();
  game.Bind<ChangeMaterialColorSignal>().Singleton();
  game.Bind<ChangeHairTypeSignal>().Singleton();
  game.Bind<ChangeHairColorSignal>().Singleton();
  game.Bind<PlayIdleAniSignal>().Singleton();
  game.Bind<SetWaterActiveSignal>().Singleton();
  game.Bind<BacteriaCountAddSignal>().Singleton();
  game.Bind<CloseBactrtiaPanleSignal>().Singleton();
}

// Unlike the other signals with commands, this one gets no Bind of its own here.
void BindNails(Context& game) { game.On<CreateNailUICategoryItemsSignal>().Run<CreateNailUICategoryItemsCommand>(); }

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
  BindSpa(game);
  BindSalon(game);
  BindNails(game);
  BindClinic(game);
}

}  // namespace nuvo
