#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

/// Read-only structures over a subtree. Each is built at once and sees no later change.
namespace nuvo {

class Node;

/// A subtree by names. Of siblings with one name only the last is in it, in the place of the first.
class TreeSnapshot {
 public:
  explicit TreeSnapshot(Node& root);

  Ref<Node> Root() const { return root_; }
  const std::string& Name() const { return name_; }
  const std::vector<TreeSnapshot>& Children() const { return children_; }
  /// The child of that name; null if there is none.
  const TreeSnapshot* operator[](std::string_view name) const;
  /// Anywhere in the subtree.
  bool Contains(const Node& node) const;
  bool Contains(std::string_view nodeName) const;
  /// A node a line, indented by tabs.
  std::string ToString(const std::string& tab = {}) const;

 private:
  Ref<Node> root_;
  std::string name_;
  std::vector<TreeSnapshot> children_;
};

namespace TreeUtils {
/// Each node when it is entered, and again after each of its children.
std::vector<Ref<Node>> GetEulerianPath(Node& root);
}  // namespace TreeUtils

/// Finds lowest common ancestors, a node being its own.
class LCAFinder {
 public:
  explicit LCAFinder(Node& root);

  const std::vector<Ref<Node>>& EulerianPath() const { return path_; }
  /// Empty when either is outside the tree.
  Ref<Node> FindLCA(const Node* a, const Node* b) const;
  /// Empty for no nodes, and when one of several is outside the tree.
  Ref<Node> FindLCA(const std::vector<Ref<Node>>& nodes) const;

 private:
  std::vector<Ref<Node>> path_;
  std::unordered_map<const Node*, size_t> firstVisit_;
  /// For each step of the path, the step at which its node was first visited.
  std::vector<size_t> entered_;
};

}  // namespace nuvo
