/*
 * Turns scene requests into SceneLoaderTasks and reports their course through the ISceneManager
 * signals. SwitchScene maps the name and starts a loader, whose ending raises SceneLoaded. The
 * loaders come back to this object for pendingLoad_, their settings and HookTransition.
 */
#include "presentation/scenes/SceneManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "kernel/log/CoreLogger.h"
#include "presentation/scenes/SceneController.h"
#include "presentation/scenes/SceneLoaderTask.h"
#include "presentation/scenes/SceneTransition.h"

namespace nuvo {
namespace {

constexpr int kLog = LoggerModules::SceneManager;

}  // namespace

NUVO_COMPONENT(SceneManager, defaultSceneTransition, sceneMapping, sceneUnloadTimeout, asyncLoading, asyncPreloading);

void SceneManager::SwitchScene(std::string newScene, std::vector<ActionPtr> preloadActions) {
  std::string mapped = newScene;
  // Pairs are compared with the requested name, not with the result so far, so mappings do not
  // chain: with A to B and B to C, a request for A loads B.
  for (const StringPair& pair : sceneMapping)
    if (pair.First == newScene) mapped = pair.Second;
  CoreLogger::LogDebug(kLog, "requested scene {} (mapped to {})", newScene, mapped);
  // Carries the mapped name, and is raised even if the loader then finds that it is a duplicate.
  SceneRequested().Dispatch(mapped);
  GetLoader(mapped, defaultSceneTransition, std::move(preloadActions))->Start();
}

TaskPtr SceneManager::GetLoader(std::string sceneName, std::shared_ptr<Template> sceneTransition,
                                std::vector<ActionPtr> preloadActions) {
  const TaskPtr loader =
      std::make_shared<SceneLoaderTask>(*this, sceneName, std::move(sceneTransition), std::move(preloadActions));
  loader->Done().Listen(this, [this, sceneName](TaskEnding ending) {
    // A failed load raises no SceneLoaded, so whoever waits for that signal hears nothing.
    if (!IsOk(ending)) return;
    CoreLogger::LogDebug(kLog, "loaded scene {}", sceneName);
    SceneLoaded().Dispatch(sceneName);
  });
  return loader;
}

TaskPtr SceneManager::GetAdditiveLoader(std::string sceneName, std::shared_ptr<Template> sceneTransition,
                                        std::vector<Ref<Node>>) {
  CoreLogger::LogWarning("additively loading a scene is an unsupported action");
  return std::make_shared<SceneLoaderTask>(*this, sceneName, std::move(sceneTransition), std::vector<ActionPtr>());
}

std::optional<std::string> SceneManager::PendingLoad() const {
  // This names the latest request, not necessarily the scene being loaded: while A loads and B
  // waits, it is B.
  return pendingLoad_ ? std::optional(pendingLoad_->SceneName()) : std::nullopt;
}

void SceneManager::HookTransition(SceneTransition& transition) {
  const auto relay = [this](Signal<>& stage, Signal<std::string>& event, std::string_view moment) {
    // Each switch hooks a fresh copy of the transition, so one call per stage is enough. The views
    // passed as moment stay valid because they point to string literals.
    stage.ListenOnce(this, [&event, moment] {
      CoreLogger::LogInfo(kLog, "scene manager received {} event", moment);
      // Looked up when the stage is reached and not when it is hooked, because the current scene
      // changes between the way out and the way in.
      const Ref<ISceneController> current = SceneController::Current();
      event.Dispatch(current ? current->SceneName() : "<unknown>");
    });
  };
  relay(transition.StartTransitionOut, TransitionOutStarted(), "start transition out");
  relay(transition.EndTransitionOut, TransitionOutEnded(), "end transition out");
  relay(transition.StartTransitionIn, TransitionInStarted(), "start transition in");
  relay(transition.EndTransitionIn, TransitionInEnded(), "end transition in");
}

}  // namespace nuvo
