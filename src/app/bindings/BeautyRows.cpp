#include "app/bindings/Rows.h"
#include "characters/panel/PanelSignals.h"
#include "minigames/beauty/BeautySignals.h"
#include "minigames/beauty/makeup/MakeupSignals.h"
#include "minigames/beauty/nails/NailPanel.h"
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

void BindNails(Context& game) { game.On<CreateNailUICategoryItemsSignal>().Run<CreateNailUICategoryItemsCommand>(); }

}  // namespace

void Rows::BindBeauty(Context& game) {
  BindPainting(game);
  BindMakeup(game);
  BindNails(game);
}

}  // namespace nuvo
