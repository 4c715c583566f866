#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kernel/tasks/ControllerTask.h"

namespace nuvo {

class ISceneController;
class SceneManager;
class SceneTransition;
class Template;

/// One scene switch. It waits for the one before, and ends with Exception if the scene cannot be loaded.
class SceneLoaderTask : public ControllerTask {
 public:
  /// Without a transition it takes the manager's.
  SceneLoaderTask(SceneManager& sceneManager, std::string sceneName, std::shared_ptr<Template> sceneTransition,
                  std::vector<ActionPtr> preloadActions);

  Signal<> SceneLoadStarted;

  const std::string& SceneName() const { return sceneName_; }
  /// Not supported: it logs an error, and the switch goes on.
  void Cancel() override;

 private:
  Routine Controller() override;
  Routine CloseScene(Ref<ISceneController> scene);
  Ref<SceneTransition> InjectTransition(ISceneController& scene);
  Routine LoadScene();
  void InvokeDone(TaskEnding ending) override;

  Ref<SceneManager> sceneManager_;
  std::string sceneName_;
  std::shared_ptr<Template> sceneTransition_;
  std::vector<ActionPtr> preloadActions_;
};

}  // namespace nuvo
