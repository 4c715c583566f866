#include "kernel/facade/DirectSceneManager.h"

#include "engine/scene/Scenes.h"
#include "kernel/application/GameApplication.h"
#include "kernel/log/CoreLogger.h"

namespace nuvo {

Routine RunPreloadActions(std::vector<ActionPtr> actions, bool overFrames) {
  for (const ActionPtr& action : actions) {
    if (overFrames) {
      co_await action->Run();
    } else {
      EnumerableAction::RunToEnd(action->Run());
    }
  }
}

void DirectSceneManager::SwitchScene(std::string newScene, std::vector<ActionPtr> preloadActions) {
  GameApplication::Instance()->GetRoutineFactory().StartRoutine(Switch(std::move(newScene), std::move(preloadActions)));
}

Routine DirectSceneManager::Switch(std::string newScene, std::vector<ActionPtr> preloadActions) {
  SceneRequested().Dispatch(newScene);
  co_await RunPreloadActions(preloadActions, asyncLoading);
  CoreLogger::LogNotice("DirectSceneManager", "switching to scene {}", newScene);
  if (!asyncLoading) Scenes::Load(newScene);
  SceneLoadStarted().Dispatch(newScene);
  if (asyncLoading) co_await Scenes::LoadAsync(newScene);
}

TaskPtr DirectSceneManager::GetAdditiveLoader(std::string sceneName, std::shared_ptr<Template>,
                                              std::vector<Ref<Node>>) {
  // A load that is never let through would hold up every later one.
  const auto load = Scenes::LoadAsync(sceneName, Scenes::Mode::Add);
  load->allowActivation = false;
  const TaskPtr task = GameApplication::Instance()->GetTaskFactory().FromAsyncOperation([load]() -> OperationPtr {
    load->allowActivation = true;
    return load;
  });
  task->SetName("load scene " + sceneName);
  return task;
}

}  // namespace nuvo
