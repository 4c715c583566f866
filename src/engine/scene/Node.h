#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace nuvo {

inline constexpr int kDefaultLayer = 0;
inline constexpr int kInterfaceLayer = 5;

/// Whether a search looks into inactive nodes.
enum class Inactive { Skip, Include };
/// What SetParent leaves as it was: the node's place in the world, or its local values.
enum class Keep { World, Local };

/// A named place in the world. A parent owns its children, a node its components; everyone else holds a Ref.
class Node final : public Tracked {
 public:
  /// A new active node at its parent's origin, or a new root of the scene.
  static Ref<Node> Create(std::string name, Node* parent = nullptr);
  /// The first active node, in pre-order, of that name or whose path ends so ("Panel/Close"; "/Panel" only at a root).
  static Ref<Node> Find(std::string_view path);
  static Ref<Node> FindWithTag(std::string_view tag);
  static std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);
  /// The roots of the scene and those kept from earlier ones.
  static std::vector<Ref<Node>> Roots();

  ~Node() override;

  std::string name;
  std::string tag;
  /// 0 to 31; cameras and rays choose by it.
  int layer = kDefaultLayer;

  // ---- Life

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  /// Active itself and through all its parents.
  bool IsActive() const { return active_; }
  /// At the end of this frame, or of the frame in which the delay is over. A child moved away before then survives.
  void Destroy(float afterSeconds = 0);
  /// At once, with its hooks. The memory stays until the frame's end, so a running member function is safe.
  void DestroyNow();
  /// Only a root can be kept; it stays kept, should it be given a parent and lose it again.
  void KeepAcrossScenes();

  // ---- Tree

  /// Empty for a root.
  Ref<Node> Parent() const;
  Ref<Node> Root();
  /// Becomes the last child; a root for null.
  void SetParent(Node* parent, Keep keep = Keep::World);
  int ChildCount() const { return int(children_.size()); }
  /// Empty when out of range.
  Ref<Node> Child(int index) const;
  /// A copy, so the tree may change during a loop over it.
  std::vector<Ref<Node>> Children() const;
  /// For per-frame walks that change nothing.
  const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children_; }
  /// Follows a path of names, active or not; ".." goes up and "." stays.
  Ref<Node> FindChild(std::string_view path);
  bool IsChildOf(const Node* ancestorOrSelf) const;
  int SiblingIndex() const;
  /// Clamped. Later siblings are drawn over earlier ones.
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  /// "Canvas/Panel/Close".
  std::string Path() const;
  /// Visits this node and those below in pre-order until `visit` answers true. The tree must not change meanwhile.
  bool Search(const std::function<bool(Node&)>& visit, Inactive inactive = Inactive::Skip);

  // ---- Place

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  /// Around its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(rotation_ * FromEuler(degrees))); }

  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  /// The origin while the node is scaled to nothing.
  Vec3 ToLocal(Vec3 worldPoint) const;

  /// The layout rectangle of an interface node, which this call adds if there is none.
  RectTransform& GetRect();
  RectTransform* RectOrNull() const { return rect_.get(); }

  // ---- Components. T is a class, a base class or an interface.

  /// On an active node its creation hooks run inside this call.
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(&Add(std::make_unique<T>()));
  }
  Component& Add(std::unique_ptr<Component> component);
  /// By the class name given to NUVO_COMPONENT; empty for an unknown one.
  Ref<Component> Add(std::string_view className);

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_)
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    return {};
  }

  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    for (const auto& component : components_)
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    return all;
  }

  /// On this node or below, in pre-order.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) {
    Ref<T> found;
    Search([&](Node& node) { return (found = node.Get<T>()) != nullptr; }, inactive);
    return found;
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    Search(
        [&](Node& node) {
          for (const Ref<T>& found : node.GetAll<T>()) all.push_back(found);
          return false;
        },
        inactive);
    return all;
  }

  /// On this node or above.
  template <class T>
  Ref<T> GetInParents() const {
    for (const Node* node = this; node; node = node->parent_)
      if (const Ref<T> found = node->Get<T>()) return found;
    return {};
  }

  /// The first T on any active node.
  template <class T>
  static Ref<T> FindComponent() {
    return Top().GetInChildren<T>();
  }

  template <class T>
  static std::vector<Ref<T>> FindComponents() {
    return Top().GetAllInChildren<T>();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Calls the member function of that name, if NUVO_COMPONENT lists it, on each component that has one.
  bool Call(std::string_view method, const Json& argument = {});
  /// Sets the field of that name, if NUVO_COMPONENT lists it, on each component that has one.
  void SetField(std::string_view field, const Json& value);

 private:
  friend class Component;
  friend class NodeBuilder;
  friend class RectTransform;
  friend class World;

  /// The nameless parent of all roots.
  static Node& Top();

  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  Component& Attach(std::unique_ptr<Component> component);
  /// Brings `active_` up to date below this node, then runs the hooks that follow from it.
  void RefreshActive();
  void RefreshActive(std::vector<Ref<Component>>& changed);
  void EndLives();
  void Moved();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::unique_ptr<RectTransform> rect_;
  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  mutable Mat4 world_{1};
  mutable bool worldIsStale_ = true;
  bool activeSelf_ = true;
  bool active_ = false;
  bool kept_ = false;
  bool dying_ = false;
};

template <class T>
Ref<T> Component::Get() const {
  return GetNode().Get<T>();
}

}  // namespace nuvo
