#pragma once

#include <memory>
#include <string>

#include "engine/flow/Inject.h"
#include "engine/flow/Signal.h"
#include "kernel/context/GameCommand.h"
#include "kernel/context/LifecycleSignals.h"
#include "kernel/facade/SceneManagerSignals.h"

namespace nuvo {

class IAnalyticsService;
class IAppInfo;
class ICrashTools;
class ISceneManager;

/// Turns loads, the first finished switch, pauses and the quit into signals, from the moment it is injected.
class SceneManagerEvents : public Injectable {
 public:
  void OnInjected() override;

 private:
  void OnLevelLoaded();

  Inject<SceneLoadedSignal> sceneLoadedSignal{this};
  Inject<FirstSceneLoadedSignal> firstSceneLoadedSignal{this};
  Inject<GamePausedSignal> gamePausedSignal{this};
  Inject<GameQuitSignal> gameQuitSignal{this};
  Inject<ICrashTools> crashTools{this};
  Inject<EngineLogger> logger{this};
};

/// Reports how long the game took to reach its first scene.
class FirstSceneLoadedCommand : public GameCommand {
 public:
  void Execute() override;

 private:
  void ReportLoadingTime();

  Inject<std::string> sceneName{this};
  Inject<IAnalyticsService> analyticsService{this};
  Inject<IAppInfo> appInfoService{this};
};

}  // namespace nuvo
