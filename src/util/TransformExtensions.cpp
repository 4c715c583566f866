/*
 * Walks node trees to find, list, align, copy and print them. Most walks recurse and handle a
 * parent before its children; SelectSubtree uses its own stack instead. Names need not be unique,
 * so a search returns the first match it meets.
 */
#include "util/TransformExtensions.h"

#include <fmt/format.h>

#include "engine/scene/NodeBuilder.h"

namespace nuvo {

Ref<Node> TransformExtensions::FindNode(Node& node, std::string_view name, bool recursive) {
  if (node.name == name) return node;
  if (!recursive) return nullptr;
  for (const auto& child : node.OwnedChildren())
    if (const Ref<Node> found = FindNode(*child, name)) return found;
  return nullptr;
}

std::string TransformExtensions::GetPath(const Node& node) {
  size_t depth = 0;
  for (const Node* above = node.Parent(); above; above = above->Parent()) ++depth;
  // Each call writes the ancestors' lines first and then its own, indented by its depth: "b" under
  // the root "a" gives "a", then a tab and "b".
  return (depth ? GetPath(*node.Parent()) : "") + std::string(depth, '\t') + node.name + '\n';
}

std::vector<Ref<Node>> TransformExtensions::SelectSubtree(Node& node) {
  std::vector<Ref<Node>> subtree;
  // The last child pushed is the first popped, so a root R with children A and B is listed as R,
  // B, A.
  for (std::vector<Node*> stack{&node}; !stack.empty();) {
    subtree.push_back(stack.back());
    stack.pop_back();
    for (const auto& child : subtree.back()->OwnedChildren()) stack.push_back(child.get());
  }
  return subtree;
}

Node& TransformExtensions::RemoveAllChildren(Node& node) {
  for (const Ref<Node>& child : node.Children()) child->Destroy();
  return node;
}

void TransformExtensions::AlignLocalTo(Node& node, const Node& other) {
  node.SetLocalPosition(other.LocalPosition());
  node.SetLocalRotation(other.LocalRotation());
  node.SetLocalScale(other.LocalScale());
  // By now this node itself is aligned; only the descent stops. Children are paired by index, and
  // their names play no part.
  if (node.ChildCount() != other.ChildCount()) return;
  for (int index = 0; index < node.ChildCount(); ++index) AlignLocalTo(*node.Child(index), *other.Child(index));
}

void SceneObjectExtensions::MoveToLayer(Node& node, int layer) {
  TreeVisitor::Visit(node, [layer](Node& each) { each.layer = layer; });
}

Ref<Node> TreeOperations::Clone(Node* node, bool keepName) {
  if (!node) return nullptr;
  const Ref<Node> copy = NodeBuilder::Copy(*node);
  // The name is settled before Wake, so whatever runs on waking finds the final one.
  if (!keepName) copy->name += "(Clone)";
  NodeBuilder::Wake(*copy);
  return copy;
}

void TreeVisitor::Visit(Node& node, const std::function<void(Node&)>& visitor) {
  visitor(node);
  // The children are asked for after the visitor has run on their parent, and a Ref that is empty
  // when its turn comes is skipped.
  for (const Ref<Node>& child : node.Children())
    if (child) Visit(*child, visitor);
}

std::string SkeletonUtils::PrintSkeleton(const Node& root, const std::string& tab) {
  // A space stands between indent and name, so with no tab given even the root's line starts with
  // a space.
  std::string text = fmt::format("{} {}\n", tab, root.name);
  for (const auto& child : root.OwnedChildren()) text += PrintSkeleton(*child, tab + '\t');
  return text;
}

}  // namespace nuvo
