#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"

namespace nuvo {

/// Walks over a node's subtree, active or not. Node itself has Root and Children.
namespace TransformExtensions {

/// The node itself if it has that name; otherwise, when recursive, the first below it in pre-order.
Ref<Node> FindNode(Node& node, std::string_view name, bool recursive = true);
/// The chain from the root down, a name a line, each indented by one more tab.
std::string GetPath(const Node& node);
/// The node and all below it, each parent before its children and the last child first.
std::vector<Ref<Node>> SelectSubtree(Node& node);
inline std::vector<Ref<Node>> DFS(Node& node) { return SelectSubtree(node); }

/// In the order of SelectSubtree.
template <class T>
std::vector<Ref<T>> GetComponentnsInSubtree(Node& node) {
  std::vector<Ref<T>> components;
  for (const Ref<Node>& each : SelectSubtree(node))
    for (const Ref<T>& component : each->GetAll<T>()) components.push_back(component);
  return components;
}

/// They go at the end of the frame.
Node& RemoveAllChildren(Node& node);
/// Copies the local placement, and so on down for as long as both nodes have equally many children.
void AlignLocalTo(Node& node, const Node& other);

}  // namespace TransformExtensions

/// Node itself has GetOrAdd, Get (for interfaces too) and KeepAcrossScenes.
namespace SceneObjectExtensions {

/// The first T of each child that has one.
template <class T>
std::vector<Ref<T>> GetComponentsInImmediateChildren(const Node& node) {
  std::vector<Ref<T>> components;
  for (const Ref<Node>& child : node.Children())
    if (const Ref<T> component = child->Get<T>()) components.push_back(component);
  return components;
}

template <class T>
Ref<T> GetComponentInImmediateChildren(const Node& node) {
  const std::vector<Ref<T>> components = GetComponentsInImmediateChildren<T>(node);
  return components.empty() ? nullptr : components.front();
}

/// The node and all below it.
void MoveToLayer(Node& node, int layer);

}  // namespace SceneObjectExtensions

namespace ComponentExtensions {
template <class T>
std::vector<Ref<T>> GetComponentsInSubtree(const Component& component) {
  return TransformExtensions::GetComponentnsInSubtree<T>(component.GetNode());
}
}  // namespace ComponentExtensions

namespace ComponentUtils {

/// A T on a new root, which is named after the class unless a name is given.
template <class T>
Ref<T> CreateComponentObject(bool dontDestroy, std::string name = {}) {
  const Ref<Node> node = Node::Create(name.empty() ? TypeName<T>() : std::move(name));
  if (dontDestroy) node->KeepAcrossScenes();
  return node->Add<T>();
}

}  // namespace ComponentUtils

namespace TreeOperations {
/// A new root with the node's local placement and a copy of all below it, named with "(Clone)" unless `keepName`.
/// Of components, it has the classes and fields that content may name, as they are now; a Ref into the tree points
/// into the copy. Empty for no node.
Ref<Node> Clone(Node* node, bool keepName = false);
}  // namespace TreeOperations

namespace TreeVisitor {
/// Visits the node and all below it in pre-order.
void Visit(Node& node, const std::function<void(Node&)>& visitor);
}  // namespace TreeVisitor

namespace SkeletonUtils {
/// The subtree in pre-order, a node a line, indented by tabs.
std::string PrintSkeleton(const Node& root, const std::string& tab = {});
}  // namespace SkeletonUtils

/// Resizing keeps the pivot in place. RectTransform itself has Size and SetSize.
namespace LayoutRectExtensions {
inline float GetWidth(const RectTransform& rect) { return rect.Size().x; }
inline float GetHeight(const RectTransform& rect) { return rect.Size().y; }
inline void SetWidth(RectTransform& rect, float width) { rect.SetSize({width, GetHeight(rect)}); }
inline void SetHeight(RectTransform& rect, float height) { rect.SetSize({GetWidth(rect), height}); }
}  // namespace LayoutRectExtensions

}  // namespace nuvo
