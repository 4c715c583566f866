#pragma once

#include "kernel/facade/ISceneManager.h"
#include "kernel/services/IService.h"

namespace nuvo {

/// The stand-by scene manager: it loads the scene as it is named, with no closing of the old one, no transition and no
/// SceneLoaded.
class DirectSceneManager : public NullService, public ISceneManager {
 public:
  bool asyncLoading = true;

  void SwitchScene(std::string newScene, std::vector<ActionPtr> preloadActions = {}) override;
  /// Begins at once to load the scene beside the current one, which it joins when the task is started.
  TaskPtr GetAdditiveLoader(std::string sceneName, std::shared_ptr<Template>, std::vector<Ref<Node>>) override;

 private:
  Routine Switch(std::string newScene, std::vector<ActionPtr> preloadActions);
};

/// Runs the actions one after another: over frames, or else inside its first step.
Routine RunPreloadActions(std::vector<ActionPtr> actions, bool overFrames);

}  // namespace nuvo
