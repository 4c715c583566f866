/*
 * Creates, moves, switches and destroys the nodes of the tree and hangs components on them. Detach
 * and Adopt carry ownership from one parent to another and keep parent_ in step with the child
 * lists. Whether a node is active is cached in active_, and RefreshActive settles that flag for a
 * whole branch before it lets components react. Hooks may change the tree, so the loops that run
 * them hold Refs and test each one before use.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace nuvo {

Node::~Node() = default;

Node& Node::Top() { return World::Get().Top(); }

Ref<Node> Node::Create(std::string name, Node* parent) {
  // Taking over the parent's active_ needs no RefreshActive, since a new node has no components to
  // tell. Below an inactive parent it is born inactive although activeSelf_ is true.
  Node& node = (parent ? *parent : Top()).Adopt(std::make_unique<Node>());
  node.name = std::move(name);
  node.layer = node.parent_->layer;
  node.active_ = node.parent_->active_;
  return node;
}

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) RefreshActive();
}

void Node::RefreshActive() {
  std::vector<Ref<Component>> changed;
  RefreshActive(changed);
  for (const Ref<Component>& component : changed)
    if (component) component->Refresh();
}

void Node::RefreshActive(std::vector<Ref<Component>>& changed) {
  const bool active = activeSelf_ && parent_ && parent_->active_;
  // An unchanged flag ends the walk, because the nodes below depend on this one only through it.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) {
    if (!active) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : children_) child->RefreshActive(changed);
}

void Node::Destroy(float afterSeconds) { World::Get().DestroyAtFrameEnd(*this, afterSeconds); }

void Node::DestroyNow() {
  if (std::exchange(dying_, true)) return;
  // Until nothing is left, because a hook may move a child away or add another.
  for (bool ranHooks = true; std::exchange(ranHooks, false);) {
    for (const Ref<Component>& component : GetAllInChildren<Component>(Inactive::Include)) {
      // An earlier hook may have destroyed this component or moved its node out of the branch;
      // what was moved out survives.
      if (!component || component->dying_ || !component->node_->IsChildOf(this)) continue;
      component->RunDestroyHooks();
      ranHooks = true;
    }
  }
  if (!IsAlive()) return;  // A hook destroyed a parent.
  EndLives();
  Frame::KeepUntilEnd(Detach());
}

void Node::EndLives() {
  dying_ = true;
  active_ = false;
  for (const auto& component : components_) World::Get().Retire(*component);
  for (const auto& child : children_) child->EndLives();
  EndLife();
}

void Node::KeepAcrossScenes() {
  if (Parent()) return Log::Warning("{} is not a root, so it cannot be kept across scenes", Path());
  kept_ = true;
}

void Node::SetParent(Node* parent, Keep keep) {
  Node& target = parent ? *parent : Top();
  if (&target == parent_ || dying_ || !target.IsAlive()) return;
  if (target.IsChildOf(this)) return Log::Error("{} cannot become a child of {}", Path(), target.Path());

  // World values are read before the move, because they derive from the old parents. So does the
  // size, as stretched anchors follow the parent's rectangle.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  const Vec2 size = rect_ ? rect_->Size() : Vec2();
  target.Adopt(Detach());
  Moved();
  if (rect_) rect_->Apply();
  if (keep == Keep::World) {
    if (rect_) rect_->SetSize(size);
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 2 under a parent of 4 becomes 0.5 here; on an axis where the parent has 0,
    // the local scale stays. Writing scale_ directly is enough, since SetRotation has just marked
    // the matrix stale.
    const Vec3 parentScale = target.WorldScale();
    for (int axis = 0; axis < 3; ++axis)
      if (parentScale[axis] != 0) scale_[axis] = scale[axis] / parentScale[axis];
  }
  RefreshActive();
  for (const Ref<Component>& component : GetAllInChildren<Component>(Inactive::Include))
    if (component && component->created_) component->RunHook(&Component::OnParentChanged);
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, int(siblings.size()) - 1);
  // In A B C D, moving B to index 3 rotates B C D by one and gives A C D B, so the others keep
  // their order.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  // The pointer is moved out before the erase, which would otherwise destroy the node. parent_
  // must not be null.
  const auto slot = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*slot);
  std::exchange(parent_, nullptr)->children_.erase(slot);
  return self;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->node_ = this;
  return *components_.emplace_back(std::move(component));
}

Component& Node::Add(std::unique_ptr<Component> added) {
  Component& component = Attach(std::move(added));
  component.Refresh();
  return component;
}

Ref<Component> Node::Add(std::string_view className) {
  auto component = ComponentRegistry::Make(className);
  return component ? &Add(std::move(component)) : nullptr;
}

bool Node::Call(std::string_view method, const Json& argument) {
  bool called = false;
  // Goes over a list of Refs, as a called method may add or remove components. A method that
  // throws is logged, still counts as called and does not stop the others.
  for (const Ref<Component>& component : GetAll<Component>()) {
    const ComponentMember* member = component ? ComponentRegistry::FindMember(*component, method) : nullptr;
    if (!member || !member->isMethod) continue;
    called = true;
    Component& target = *component;
    try {
      member->apply(target, argument, {.strict = true, .origin = this});
    } catch (...) {
      target.LogException();
    }
  }
  return called;
}

void Node::SetField(std::string_view field, const Json& value) {
  for (const auto& component : components_)
    if (const ComponentMember* member = ComponentRegistry::FindMember(*component, field); member && !member->isMethod)
      member->apply(*component, value, {.strict = true, .origin = this});
}

}  // namespace nuvo
