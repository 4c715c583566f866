// Finding nodes: the part of Node that only reads the tree.
#include <algorithm>

#include "engine/scene/Node.h"

namespace nuvo {

Ref<Node> Node::Find(std::string_view path) {
  const bool fromRoot = path.starts_with('/');
  if (fromRoot) path.remove_prefix(1);
  // Compares from the end: for "Panel/Close" the node must be named Close and its parent Panel,
  // and whatever lies above does not matter unless the path began with a slash.
  auto matches = [&](const Node& last) {
    std::string_view rest = path;
    for (const Node* node = &last; node != &Top() && rest.ends_with(node->name); node = node->parent_) {
      rest.remove_suffix(node->name.size());
      if (rest.empty()) return !fromRoot || node->parent_ == &Top();
      // Only whole names match: a node named "lose" leaves "C" of "Close", which does not end with
      // a slash, so the match fails.
      if (!rest.ends_with('/')) break;
      rest.remove_suffix(1);
    }
    return false;
  };
  Ref<Node> found;
  Top().Search([&](Node& node) { return matches(node) && (found = node); });
  return found;
}

Ref<Node> Node::FindWithTag(std::string_view tag) {
  Ref<Node> found;
  Top().Search([&](Node& node) { return node.tag == tag && (found = node); });
  return found;
}

std::vector<Ref<Node>> Node::FindAllWithTag(std::string_view tag) {
  std::vector<Ref<Node>> all;
  Top().Search([&](Node& node) {
    if (node.tag == tag) all.push_back(node);
    return false;
  });
  return all;
}

std::vector<Ref<Node>> Node::Roots() { return Top().Children(); }

// The top node is not given out here, so a root appears to have no parent.
Ref<Node> Node::Parent() const { return parent_ == &Top() ? nullptr : parent_; }

Ref<Node> Node::Root() { return Parent() ? parent_->Root() : Ref(this); }

Ref<Node> Node::Child(int index) const { return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr; }

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Ref<Node> Node::FindChild(std::string_view path) {
  if (path.empty()) return this;
  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash), rest = slash == path.npos ? "" : path.substr(slash + 1);
  if (step == ".") return FindChild(rest);
  // Goes by parent_, not Parent(), so "../Other" from one root finds another root.
  if (step == "..") return parent_ ? parent_->FindChild(rest) : nullptr;
  // Siblings may share a name, so if the rest of the path fails below one of them, the next is
  // tried.
  for (const auto& child : children_)
    if (child->name == step)
      if (const Ref<Node> found = child->FindChild(rest)) return found;
  return {};
}

bool Node::IsChildOf(const Node* ancestorOrSelf) const {
  return this == ancestorOrSelf || (parent_ && parent_->IsChildOf(ancestorOrSelf));
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  return int(std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get) - parent_->children_.begin());
}

// A parent with an empty name ends the path, so the top node adds nothing and a root's path is
// just its name.
std::string Node::Path() const { return parent_ && !parent_->name.empty() ? parent_->Path() + "/" + name : name; }

bool Node::Search(const std::function<bool(Node&)>& visit, Inactive inactive) {
  if (visit(*this)) return true;
  // The test is on activeSelf_, and on children only: the starting node is visited even when
  // inactive, and so are the switched-on nodes below it.
  return std::ranges::any_of(children_, [&](const auto& child) {
    return (child->activeSelf_ || inactive == Inactive::Include) && child->Search(visit, inactive);
  });
}

}  // namespace nuvo
