#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace nuvo {

/// Owns the tree and runs its components' hooks through the frame. Game code has no need of it.
class World {
 public:
  World();

  static World& Get();
  /// The nameless parent of all roots.
  Node& Top() { return top_; }

  /// A component whose OnCreate is about to run. Components update in this order.
  void Track(Component& component);
  /// Ends a component whose destruction hooks have run.
  void Retire(Component& component);
  void DestroyAtFrameEnd(Node& node, float afterSeconds);
  void DestroyAtFrameEnd(Component& component);
  /// Destroys the roots that are not kept across scenes.
  void ClearScene();
  /// Destroys everything, the youngest root first.
  void Clear();
  /// Calls each created component of an active node, enabled or not.
  void Broadcast(const std::function<void(Component&)>& hook);

 private:
  struct DoomedNode {
    Ref<Node> node;
    double due;
  };

  void StartNewComponents();
  void RunFixedSteps();
  void RunHooks(void (Component::*hook)());
  void DestroyDoomed();

  Node top_;
  /// A retired component leaves a null, swept out before the next Update.
  std::vector<Component*> components_;
  std::vector<Ref<Component>> unstarted_, doomedComponents_;
  std::vector<DoomedNode> doomedNodes_;
  double fixedTime_ = 0;
};

}  // namespace nuvo
