#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/flow/Inject.h"
#include "engine/flow/RoutineHost.h"

namespace nuvo {

class Node;

/// Behaviour on a node. Its public fields are set by content (see NUVO_COMPONENT in ComponentRegistry.h) before any
/// hook runs. An exception that leaves a hook is logged and ends only that hook.
class Component : public Injectable {
 public:
  Node& GetNode() const { return *node_; }
  const std::string& Name() const;
  /// The node's place in the world.
  Vec3 Position() const;
  /// Another component of the same node. Needs Node.h.
  template <class T>
  Ref<T> Get() const;

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  /// Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return live_; }
  /// Removes this component, not its node, at the end of the frame.
  void DestroyComponent();

  /// Routines stop when the node is deactivated or destroyed, and do not start on an inactive one.
  RoutineHandle Run(Routine routine, std::string name = {});
  RoutineHandle Run(std::function<Routine()> lambda, std::string name = {});
  void StopRoutine(std::string_view name) { routines_.Stop(name); }
  void StopAllRoutines() { routines_.StopAll(); }

  /// A delayed call, in engine seconds. It comes also while the node is inactive, but not after it is destroyed.
  RoutineHandle Invoke(float seconds, std::function<void()> call, std::string name = {});
  RoutineHandle InvokeRepeating(float firstSeconds, float everySeconds, std::function<void()> call,
                                std::string name = {});
  void CancelInvoke(std::string_view name) { calls_.Stop(name); }
  void CancelInvoke() { calls_.StopAll(); }

  // ---- Hooks

  /// Once, when the node is first active, even if this component is disabled: inside Instantiate or Add.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first Update; never inside the step that created it.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only if OnCreate ran. The node and its children are still whole.
  virtual void OnDestroy() {}
  /// The node, or one above it, has a new parent.
  virtual void OnParentChanged() {}
  /// A scene has been loaded and its nodes created.
  virtual void OnLevelLoaded() {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}
  /// The bake calls only this, with the fields set. Throw to refuse them.
  virtual void CheckContent() const {}

 private:
  friend class Node;
  friend class NodeBuilder;
  friend class World;

  /// Runs whichever of OnCreate, OnEnable and OnDisable is due.
  void Refresh();
  void RunDestroyHooks();
  /// Runs a hook, logging an exception with the component's class and path.
  void RunHook(void (Component::*hook)());
  void LogException() const;

  Node* node_ = nullptr;
  /// Where the world lists it, once it is created.
  size_t slot_ = 0;
  bool enabled_ = true, created_ = false, live_ = false, started_ = false, dying_ = false;
  RoutineHost routines_, calls_;
};

}  // namespace nuvo
