/*
 * Fills the game context with the rows for the show, the gym and the photo studio. The show and
 * the gym work through signals alone, while saving and picking a photo also run commands.
 */
#include "app/bindings/Rows.h"
#include "minigames/stage/gym/TrainingSignals.h"
#include "minigames/stage/photo/PhotoAlbumCommands.h"
#include "minigames/stage/photo/PhotoSignals.h"
#include "minigames/stage/show/ShowSignals.h"

namespace nuvo {
namespace {

// The only signal of the stage that is not marked Shared.
void BindShow(Context& game) { game.Bind<ProcessDanceStepSignal>().Singleton(); }

// No commands are attached here, so the timing, score and gift signals depend wholly on their
// listeners.
void BindGym(Context& game) {
  game.Bind<SetTrainingTypeSignal>().Singleton().Shared();
  game.Bind<StartTimingSignal>().Singleton().Shared();
  game.Bind<PauseTimeSignal>().Singleton().Shared();
  game.Bind<TimeOutSignal>().Singleton().Shared();
  game.Bind<ScoreAddAnimationSignal>().Singleton().Shared();
  game.Bind<TrainingOpenGiftPanel>().Singleton().Shared();
  game.Bind<GenerateTraningStarSignal>().Singleton().Shared();
}

void BindPhoto(Context& game) {
  game.Bind<PhotoAlbumSaveImageSignal>().Singleton().Shared();
  game.On<PhotoAlbumSaveImageSignal>().Run<PhotoAlbumSaveImageCommand>();
  // Picking is split in two: this request runs the command, and ResultPickImageByAlbumSignal is a
  // separate signal for the answer. Saving has no such result signal here.
  game.Bind<RequestPickImageByAlbumSignal>().Singleton().Shared();
  game.On<RequestPickImageByAlbumSignal>().Run<RequestPickImageByAlbumCommand>();
  game.Bind<ResultPickImageByAlbumSignal>().Singleton().Shared();
  game.Bind<PhotoInitBgImageByTypeSignal>().Singleton().Shared();
  game.Bind<PhotoStudioBgImageMoveSignal>().Singleton().Shared();
  game.Bind<ChangeCharacterSignal>().Singleton().Shared();
  game.Bind<CoverShootSelectCoverSignal>().Singleton().Shared();
  game.Bind<CameraResetSignal>().Singleton().Shared();
}

}  // namespace

void Rows::BindStage(Context& game) {
  BindShow(game);
  BindGym(game);
  BindPhoto(game);
}

}  // namespace nuvo
