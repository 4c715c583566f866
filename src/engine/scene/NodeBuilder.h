#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace nuvo {

struct Counterparts;

/// Turns a template's description, or a tree to be copied, into nodes and components. Game code has no need of it.
class NodeBuilder {
 public:
  explicit NodeBuilder(std::string source) : source_(std::move(source)) {}

  /// A root that counts as inactive, so that no hook runs, until it is woken.
  static Node& CreateDormant(std::string name);
  static void Wake(Node& root);
  /// All are in place before any hook runs. The holder is destroyed.
  static void WakeChildrenAsRoots(Node& holder);
  /// A dormant root like `source`; see TreeOperations::Clone.
  static Node& Copy(Node& source);

  void Build(Node& root, const Json& description);

 private:
  struct UnreadFields {
    Component& component;
    const std::string& key;
    const Json& fields;
  };

  static void CopyTree(Node& source, Node& copy, Counterparts& counterparts);
  void BuildTree(Node& node, const Json& description);
  void ReadProperty(Node& node, const std::string& key, const Json& value);
  void ReadFields(const UnreadFields& unread);
  void Report(const Node& node, std::string_view key, const std::exception& error) const;

  std::string source_;
  std::vector<UnreadFields> unread_;
};

}  // namespace nuvo
