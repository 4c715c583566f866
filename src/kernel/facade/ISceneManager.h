#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/flow/Signal.h"
#include "kernel/tasks/EnumerableAction.h"
#include "kernel/tasks/ITask.h"

namespace nuvo {

class Node;
class Template;

/// Switches scenes by name. Every event carries a scene's name.
class ISceneManager {
 public:
  virtual ~ISceneManager() = default;

  /// The actions run one after another, between the old scene's closing and the load.
  virtual void SwitchScene(std::string newScene, std::vector<ActionPtr> preloadActions = {}) = 0;
  /// An unstarted task that loads a scene for a proxy loader.
  virtual TaskPtr GetAdditiveLoader(std::string sceneName, std::shared_ptr<Template> sceneTransition,
                                    std::vector<Ref<Node>> removals) = 0;
  virtual std::vector<TaskPtr> LoadActions() const { return {}; }
  /// The scene of the latest switch that is still under way.
  virtual std::optional<std::string> PendingLoad() const { return {}; }

  Signal<std::string>& SceneRequested() { return sceneRequested_; }
  Signal<std::string>& SceneLoadStarted() { return sceneLoadStarted_; }
  Signal<std::string>& SceneLoaded() { return sceneLoaded_; }
  Signal<std::string>& TransitionOutStarted() { return transitionOutStarted_; }
  Signal<std::string>& TransitionOutEnded() { return transitionOutEnded_; }
  Signal<std::string>& TransitionInStarted() { return transitionInStarted_; }
  Signal<std::string>& TransitionInEnded() { return transitionInEnded_; }

 private:
  Signal<std::string> sceneRequested_, sceneLoadStarted_, sceneLoaded_;
  Signal<std::string> transitionOutStarted_, transitionOutEnded_, transitionInStarted_, transitionInEnded_;
};

}  // namespace nuvo
