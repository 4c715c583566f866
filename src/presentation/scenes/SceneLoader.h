#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "kernel/tasks/ITask.h"

namespace nuvo {

class Template;

/// Hides nodes by name or tag when it starts, and may show them again when it is destroyed.
class ObjectHider : public Component {
 public:
  std::vector<std::string> deactivateByName, deactivateByTag;
  bool deactivate = true, reactivate = false;

  std::vector<Ref<Node>> GetDeactivations() const;
  void Deactivate();
  void Reactivate();

  void Start() override { Deactivate(); }
  void OnDestroy() override { Reactivate(); }

 private:
  std::vector<Ref<Node>> deactivations_;
};

/// Work that a SceneLoader does before it loads. Its class must be a component.
class ISceneLoadAction : public IProgress {
 public:
  virtual Routine Action() = 0;
};

/// In a small loading scene: runs the load actions on and below its node, and then has the real scene loaded. What it
/// hides is hidden only while it works.
class SceneLoader : public ObjectHider, public IProgress {
 public:
  std::string realScene;
  std::shared_ptr<Template> sceneTransition;
  /// Handed to the scene manager if `cleanup` is set.
  std::vector<Ref<Node>> removals;
  bool cleanup = true;
  /// Real seconds between the last action and the load.
  float minimumTime = 0;
  float loadTimeout = 10;

  /// An equal share for each action and for the load.
  float Progress() const override { return progress_; }

  void Start() override { Run(Load()); }

 private:
  Routine Load();
  Routine LoadRealScene(int steps);

  float progress_ = 0;
};

}  // namespace nuvo
