/*
 * Fills the main and the game context with rows, the kernel's first and then one topic after
 * another. The main table also attaches the lifecycle commands, so dispatching StartSignal is what
 * carries the program through its start.
 */
#include "app/bindings/Rows.h"
#include "app/start/InitCommand.h"
#include "app/start/LifecycleCommands.h"
#include "app/start/LoadBindingsCommand.h"
#include "app/start/StartCommand.h"
#include "engine/scene/ComponentRegistry.h"
#include "kernel/context/ContextRoot.h"
#include "kernel/context/KernelRows.h"
#include "kernel/context/LifecycleSignals.h"
#include "publishing/session/RelayCoreInitializer.h"

namespace nuvo {

/// Gives the ContextRoot on the same node the whole program's rows.
class BindingTables : public Component, public IBindingTables {
 public:
  void BindMain(Context& main) override {
    KernelRows::BindMain(main);
    BindLifeCycle(main);
    Rows::BindDataMain(main);
    Rows::BindPresentationMain(main);
    Rows::BindOnlineMain(main);
    Rows::BindPublishingMain(main);
    Rows::BindDevToolsMain(main);
  }

  void BindGame(Context& game) override {
    KernelRows::BindGame(game);
    Rows::BindPresentation(game);
    Rows::BindPublishing(game);
    Rows::BindGame(game);
    Rows::BindMap(game);
    Rows::BindCharacters(game);
    Rows::BindBeauty(game);
    Rows::BindStage(game);
  }

 private:
  static void BindLifeCycle(Context& main) {
    // The order matters: LoadBindingsCommand gives the outside services their rows, InitCommand
    // injects some of them, and InitCommand retains itself until the kernel is ready, which holds
    // StartCommand back. Once keeps a second StartSignal from running the sequence again.
    main.On<StartSignal>().Run<LoadBindingsCommand, SetupRelayCommand, InitCommand, StartCommand>().InSequence().Once();
    main.On<InitDoneSignal>().Run<InitDoneCommand>();
    main.On<OnApplicationPauseSignal>().Run<OnApplicationPauseCommand>();
    main.On<StartSceneSignal>().Run<StartSceneCommand>();
  }
};
NUVO_COMPONENT(BindingTables);

}  // namespace nuvo
