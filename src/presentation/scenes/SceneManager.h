#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kernel/facade/ISceneManager.h"
#include "kernel/services/ComponentService.h"
#include "util/StringPair.h"

namespace nuvo {

class SceneLoaderTask;
class SceneTransition;

/// Switches scenes one after another, in the order asked for: closes the old one, covers the change, loads the new one.
/// A request for the scene that the latest switch is loading is answered with SceneLoaded at once.
class SceneManager : public ComponentService, public ISceneManager {
 public:
  /// A template with a SceneTransition, copied into every switch; none for a plain cut.
  std::shared_ptr<Template> defaultSceneTransition;
  /// The name First is loaded as the scene Second. Of two pairs the later counts.
  std::vector<StringPair> sceneMapping;
  /// The real seconds that the old scene gets to close.
  float sceneUnloadTimeout = 5;
  bool asyncLoading = false;
  bool asyncPreloading = true;

  void SwitchScene(std::string newScene, std::vector<ActionPtr> preloadActions = {}) override;
  /// Nothing is loaded additively: this is an ordinary loader, which raises no SceneLoaded.
  TaskPtr GetAdditiveLoader(std::string sceneName, std::shared_ptr<Template> sceneTransition,
                            std::vector<Ref<Node>>) override;
  std::vector<TaskPtr> LoadActions() const override { return loadActions_; }
  std::optional<std::string> PendingLoad() const override;

  void QueueLoadAction(TaskPtr action) { loadActions_.push_back(std::move(action)); }
  /// Not started. It raises SceneLoaded if it succeeds.
  TaskPtr GetLoader(std::string sceneName, std::shared_ptr<Template> sceneTransition,
                    std::vector<ActionPtr> preloadActions);

 private:
  friend SceneLoaderTask;

  /// Raises the four transition events for the transition's stages.
  void HookTransition(SceneTransition& transition);

  std::shared_ptr<SceneLoaderTask> pendingLoad_;
  std::vector<TaskPtr> loadActions_;
};

}  // namespace nuvo
