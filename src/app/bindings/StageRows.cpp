#include "app/bindings/Rows.h"
#include "minigames/stage/show/ShowSignals.h"

namespace nuvo {
namespace {

void BindShow(Context& game) { game.Bind<ProcessDanceStepSignal>().Singleton(); }

}  // namespace

void Rows::BindStage(Context& game) { BindShow(game); }

}  // namespace nuvo
