/*
 * Drives components from their first hooks to their destruction through callbacks on three frame
 * phases. Track gives a component a slot and queues it for Start; Update starts the new ones, runs
 * due fixed steps and then the Update hooks, and LateUpdate starts any newcomers before its own
 * hooks. What DestroyAtFrameEnd is given waits in queues for the Destruction phase, and a retired
 * component leaves a null so that slots stay valid during a pass.
 */
#include "engine/scene/World.h"

#include <ranges>

#include "engine/core/Frame.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"

namespace nuvo {

World::World() {
  top_.active_ = true;
  Frame::Every(Phase::Update, [this] {
    // Slots are renumbered here, before this phase runs any hook, so that no index shifts in the
    // middle of a pass.
    if (std::erase(components_, nullptr))
      for (size_t slot = 0; slot < components_.size(); ++slot) components_[slot]->slot_ = slot;
    StartNewComponents();
    RunFixedSteps();
    RunHooks(&Component::Update);
  });
  Frame::Every(Phase::LateUpdate, [this] {
    // What was made during this frame starts before it is first drawn.
    StartNewComponents();
    RunHooks(&Component::LateUpdate);
  });
  Frame::Every(Phase::Destruction, [this] { DestroyDoomed(); });
}

World& World::Get() { return Service<World>(); }

void World::Track(Component& component) {
  component.slot_ = components_.size();
  components_.push_back(&component);
  unstarted_.push_back(component);
}

void World::Retire(Component& component) {
  if (!component.IsAlive()) return;
  if (component.created_) components_[component.slot_] = nullptr;
  component.StopAllRoutines();
  component.CancelInvoke();
  component.EndLife();
}

void World::DestroyAtFrameEnd(Node& node, float afterSeconds) {
  doomedNodes_.push_back({node, Time::Exact() + afterSeconds});
}

void World::DestroyAtFrameEnd(Component& component) { doomedComponents_.push_back(component); }

void World::ClearScene() {
  // Each root is tested when its turn comes, since destroying one may end a later one or move it
  // under a parent.
  for (const Ref<Node>& root : top_.Children())
    if (root && !root->kept_ && !root->Parent()) root->DestroyNow();
}

void World::Clear() {
  while (!top_.children_.empty()) top_.children_.back()->DestroyNow();
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
  // The count is fixed up front, so components created by a hook are left out of this broadcast.
  for (size_t slot = 0, count = components_.size(); slot < count; ++slot) {
    Component* component = components_[slot];
    try {
      if (component && component->node_->IsActive()) hook(*component);
    } catch (...) {
      component->LogException();
    }
  }
}

void World::StartNewComponents() {
  // By index: what a Start creates is started in the same pass.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i];
    if (!component || !component->live_) continue;
    // Marked before the hook runs; a component that is not live yet stays queued for a later pass.
    component->started_ = true;
    component->RunHook(&Component::Start);
  }
  std::erase_if(unstarted_, [](const Ref<Component>& component) { return !component || component->started_; });
}

void World::RunFixedSteps() {
  // Catches up in whole steps: were the delta 0.02, a time of 0.05 would run two and carry 0.01
  // over.
  for (; fixedTime_ + Time::kFixedDelta <= Time::Exact(); fixedTime_ += Time::kFixedDelta)
    RunHooks(&Component::FixedUpdate);
}

void World::RunHooks(void (Component::*hook)()) {
  for (size_t slot = 0, count = components_.size(); slot < count; ++slot)
    if (Component* component = components_[slot]; component && component->live_ && component->started_)
      component->RunHook(hook);
}

void World::DestroyDoomed() {
  for (size_t i = 0; i < doomedComponents_.size(); ++i) {
    Component* component = doomedComponents_[i];
    if (!component) continue;
    component->RunDestroyHooks();
    Retire(*component);
    auto& siblings = component->node_->components_;
    const auto slot = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
    // Ownership is handed on rather than dropped, because the object may still be in use this
    // frame.
    Frame::KeepUntilEnd(std::move(*slot));
    siblings.erase(slot);
  }
  doomedComponents_.clear();

  for (size_t i = 0; i < doomedNodes_.size(); ++i)
    if (Node* node = doomedNodes_[i].node; node && doomedNodes_[i].due <= Time::Exact()) node->DestroyNow();
  // Nodes whose delay has not run out stay queued.
  std::erase_if(doomedNodes_, [](const DoomedNode& doomed) { return !doomed.node; });
}

}  // namespace nuvo
