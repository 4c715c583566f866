#include "kernel/context/KernelRows.h"

#include "engine/flow/Context.h"
#include "kernel/application/GameApplication.h"
#include "kernel/context/LifecycleSignals.h"
#include "kernel/context/RoutineRunner.h"
#include "kernel/facade/IAssetManager.h"
#include "kernel/facade/IGeneralDialogService.h"
#include "kernel/facade/IModalityManager.h"
#include "kernel/facade/ISceneManager.h"
#include "kernel/log/EngineLogger.h"
#include "kernel/pool/ObjectPool.h"

namespace nuvo {

void KernelRows::BindMain(Context& main) {
  main.Bind<InitDoneSignal>().Singleton().Shared();
  main.Bind<OnApplicationPauseSignal>().Singleton().Shared();
  main.Bind<OnDestroySignal>().Singleton().Shared();
  main.Bind<StartSceneSignal>().Singleton().Shared();
  main.Bind<FirstSceneLoadedSignal>().Singleton().Shared();
  main.Bind<GamePausedSignal>().Singleton().Shared();
  main.Bind<GameResumedSignal>().Singleton().Shared();
  main.Bind<GameQuitSignal>().Singleton().Shared();
  main.Bind<FocusLostSignal>().Singleton().Shared();
  main.Bind<FocusGainedSignal>().Singleton().Shared();

  IGameApplication& application = *GameApplication::Instance();
  main.Bind<IRoutineFactory>().ToValue(&application.GetRoutineFactory()).Shared();
  main.Bind<ITaskFactory>().ToValue(&application.GetTaskFactory()).Shared();
  main.Bind<IModalityManager>().ToValue(&application.GetModalityManager()).Shared();
  main.Bind<ISceneManager>().ToValue(&application.GetSceneManager()).Shared();
  main.Bind<IAssetManager>().ToValue(&application.GetAssetManager()).Shared();
  main.Bind<IGeneralDialogService>().ToValue(&application.GetGeneralDialog()).Shared();
  main.Bind<ObjectPool>().ToValue(application.Transform().Get<ObjectPool>()).Shared();
  main.Bind<IRoutineRunner>().To<RoutineRunner>().Singleton().Shared();
  main.Bind<EngineLogger>().Singleton().Shared();
}

void KernelRows::BindGame(Context& game) {
  game.Bind<StartSignal>().Singleton();
  game.Bind<OnDestroySignal>().Singleton();
}

}  // namespace nuvo
