#pragma once

#include <memory>
#include <string>

#include "engine/flow/Inject.h"
#include "engine/flow/Signal.h"
#include "kernel/context/GameCommand.h"
#include "kernel/context/LifecycleSignals.h"

namespace nuvo {

class IAnalyticsService;
class IAppInfo;
class ICrashTools;
class ISceneManager;

/// With the name of any scene that the engine has loaded, whoever asked for it.
struct SceneLoadedSignal : Signal<std::string> {};

/// The scene manager's events of the same names, for a context that wants to relay them.
struct SceneRequestedSignal : Signal<std::string> {};
struct SceneLoadStartedSignal : Signal<std::string> {};
struct SceneTransitionOutStartedSignal : Signal<std::string> {};
struct SceneTransitionOutEndedSignal : Signal<std::string> {};
struct SceneTransitionInStartedSignal : Signal<std::string> {};
struct SceneTransitionInEndedSignal : Signal<std::string> {};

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
