#include "app/bindings/Rows.h"
#include "minigames/stage/gym/TrainingSignals.h"
#include "minigames/stage/show/ShowSignals.h"

namespace nuvo {
namespace {

void BindGym(Context& game) {
  game.Bind<SetTrainingTypeSignal>().Singleton().Shared();
  game.Bind<StartTimingSignal>().Singleton().Shared();
  game.Bind<PauseTimeSignal>().Singleton().Shared();
  game.Bind<TimeOutSignal>().Singleton().Shared();
  game.Bind<ScoreAddAnimationSignal>().Singleton().Shared();
  game.Bind<TrainingOpenGiftPanel>().Singleton().Shared();
  game.Bind<GenerateTraningStarSignal>().Singleton().Shared();
}

void BindShow(Context& game) { game.Bind<ProcessDanceStepSignal>().Singleton(); }

}  // namespace

void Rows::BindStage(Context& game) {
  BindGym(game);
  BindShow(game);
}

}  // namespace nuvo
