#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/flow/Instance.h"

namespace nuvo {

class Context;

/// The base of every class with Inject members: services, models, commands, components. Interfaces do not derive
/// from it: `class GameDB : public IGameDB, public Injectable`.
class Injectable : public Tracked {
 public:
  Injectable() = default;
  Injectable(const Injectable&) = delete;
  Injectable& operator=(const Injectable&) = delete;

  /// Runs once, when all members are filled. In a cycle of services, a member may not have had its own call yet.
  virtual void OnInjected() {}

 private:
  friend Context;
  template <class T>
  friend class Inject;

  std::vector<Instance*> members_;
  bool injected_ = false;
};

/// A member that the context fills, in declared order, whether or not it is used:
/// `Inject<SoundManager> sound{this};`. T need only be declared. In a command, the signal's arguments are injected by
/// their types (`Inject<GameSceneId> sceneId{this};`, read as `*sceneId`); a shared_ptr<T> or Ref<T> argument arrives
/// as Inject<T>. Like a Ref, it reads as empty once its target is gone, and going through an empty one throws.
template <class T>
class Inject {
 public:
  explicit Inject(Injectable* owner) { owner->members_.push_back(&instance_); }
  Inject(const Inject&) = delete;
  Inject& operator=(const Inject&) = delete;

  T* Get() const { return static_cast<T*>(instance_.Get()); }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) ThrowEmptyRef(typeid(T*));
    return *Get();
  }
  /// A share in an instance that was made for this member or came as a shared_ptr argument; otherwise null.
  std::shared_ptr<T> Share() const { return instance_.owner ? std::shared_ptr<T>(instance_.owner, Get()) : nullptr; }

 private:
  Instance instance_{&typeid(T*)};
};

}  // namespace nuvo
