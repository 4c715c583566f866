/*
 * Binds the presentation layer in two halves: scenes, modals and the sound manager in the main
 * context, and the game's own sounds, named buttons and splash screen signals in the game context.
 * The rows of the main half are marked Shared and those of the game half are not.
 */
#include "app/bindings/Rows.h"
#include "presentation/economy/Shop.h"
#include "presentation/modals/ModalViews.h"
#include "presentation/modals/SettingsPopup.h"
#include "presentation/scenes/SceneManagerEvents.h"
#include "presentation/sound/GameAudioData.h"
#include "presentation/sound/NVSound.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundSignals.h"
#include "presentation/views/GameUISplashScreen.h"
#include "presentation/widgets/ButtonSignals.h"
#include "presentation/widgets/Popups.h"

namespace nuvo {

void Rows::BindPresentationMain(Context& main) {
  main.Bind<SceneManagerEvents>().Singleton().Shared();
  main.Bind<SceneLoadedSignal>().Singleton().Shared();
  // Once detaches the command after the first dispatch. BindPublishingMain attaches a second
  // command to this same signal, so dispatching it has effects in both topics.
  main.On<FirstSceneLoadedSignal>().Run<FirstSceneLoadedCommand>().Once();

  main.Bind<ModalOpenedSignal>().Singleton().Shared();
  main.Bind<ModalClosedSignal>().Singleton().Shared();
  main.Bind<InnerPopUpHideHudElementsSignal>().Singleton().Shared();
  main.Bind<RequestOpenSettingsSignal>().Singleton().Shared();
  // The row above must stay ahead of this line, so that the command listens to the instance that
  // others inject.
  main.On<RequestOpenSettingsSignal>().Run<OpenSettingCommand>();
  main.Bind<ExampleRequestOpenShopSignal>().Singleton().Shared();
  main.On<ExampleRequestOpenShopSignal>().Run<ExampleShopButtonCommand>();

  main.Bind<SoundManager>().Singleton().Shared();
  main.Bind<SoundManagerReadySignal>().Singleton().Shared();
  main.Bind<VibrationSignal>().Singleton().Shared();
  main.Bind<PauseGameMusicSignal>().Singleton().Shared();
}

// These rows have no commands, so a new button name is handled by a listener and not by this
// table.
void Rows::BindPresentation(Context& game) {
  game.Bind<NVSound>().Singleton();
  game.Bind<GameAudioData>().Singleton();

  game.Bind<GameCommonNameButtonSignal>().Singleton();
  game.Bind<HandleCommonNameButtonSignal>().Singleton();
  game.Bind<CloseRankAndVideoSignal>().Singleton();
  game.Bind<ShowUISplashScreenSignal>().Singleton();
  game.Bind<HideUISplashScreenSignal>().Singleton();
}

}  // namespace nuvo
