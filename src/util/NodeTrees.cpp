#include "util/NodeTrees.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Node.h"

namespace nuvo {
namespace {

void EulerTour(std::vector<Ref<Node>>& path, Node& node) {
  path.push_back(node);
  for (const auto& child : node.OwnedChildren()) {
    EulerTour(path, *child);
    path.push_back(node);
  }
}

}  // namespace

TreeSnapshot::TreeSnapshot(Node& root) : root_(root), name_(root.name) {
  for (const auto& child : root.OwnedChildren()) {
    const auto namesake = std::ranges::find(children_, child->name, &TreeSnapshot::name_);
    namesake == children_.end() ? children_.emplace_back(*child) : * namesake = TreeSnapshot(*child);
  }
}

const TreeSnapshot* TreeSnapshot::operator[](std::string_view name) const {
  const auto found = std::ranges::find(children_, name, &TreeSnapshot::name_);
  return found == children_.end() ? nullptr : &*found;
}

bool TreeSnapshot::Contains(const Node& node) const {
  return root_ == &node || std::ranges::any_of(children_, [&](const auto& child) { return child.Contains(node); });
}

bool TreeSnapshot::Contains(std::string_view nodeName) const {
  return name_ == nodeName ||
         std::ranges::any_of(children_, [&](const auto& child) { return child.Contains(nodeName); });
}

std::string TreeSnapshot::ToString(const std::string& tab) const {
  std::string text = fmt::format("{} {}\n", tab, name_);
  for (const TreeSnapshot& child : children_) text += child.ToString(tab + '\t');
  return text;
}

std::vector<Ref<Node>> TreeUtils::GetEulerianPath(Node& root) {
  std::vector<Ref<Node>> path;
  EulerTour(path, root);
  return path;
}

LCAFinder::LCAFinder(Node& root) : path_(TreeUtils::GetEulerianPath(root)) {
  for (const Ref<Node>& node : path_) entered_.push_back(firstVisit_.emplace(node, entered_.size()).first->second);
}

Ref<Node> LCAFinder::FindLCA(const Node* a, const Node* b) const {
  if (!a || !b || !firstVisit_.contains(a) || !firstVisit_.contains(b)) return nullptr;
  const auto [from, to] = std::minmax({firstVisit_.at(a), firstVisit_.at(b)});
  // Of all that the tour passes between the two, their ancestor was entered first.
  return path_[*std::min_element(entered_.begin() + from, entered_.begin() + to + 1)];
}

Ref<Node> LCAFinder::FindLCA(const std::vector<Ref<Node>>& nodes) const {
  Ref<Node> ancestor = nodes.empty() ? nullptr : nodes.front();
  for (size_t i = 1; i < nodes.size(); ++i) ancestor = FindLCA(ancestor, nodes[i]);
  return ancestor;
}

}  // namespace nuvo
