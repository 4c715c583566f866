#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"

namespace nuvo {

class Node;

/// A tree of nodes to make copies of: a ".jsonc" resource (see docs/content.md), or something loaded, such as a model.
class Template {
 public:
  /// Fills an inactive root with children and components.
  using Builder = std::function<void(Node& root)>;

  /// `source` names it in error messages. Throws JsonError when a template that it refers to is missing.
  Template(std::string source, Json description);
  Template(std::string name, Builder builder);

  static std::shared_ptr<Template> LoadResource(const std::string& path);

  /// The name of its root; that of its file unless it gives one.
  const std::string& Name() const { return name_; }

  /// A copy named Name() + "(Clone)". The whole tree and its fields are built, then the creation hooks run, and only
  /// then it moves to the parent, keeping its local values. Bad content is logged with its place and skipped.
  Ref<Node> Instantiate(Node* parent = nullptr) const;
  /// A new root that is at that place when its hooks run.
  Ref<Node> Instantiate(Vec3 position, Quat rotation) const;
  /// Makes its root's children roots of the world, as a scene's are.
  void InstantiateChildren() const;
  /// Builds it without running any hook but CheckContent, logging an error for each fault.
  void Check() const;

 private:
  Node& Build() const;

  std::string source_, name_;
  /// With the templates that it refers to merged in.
  Json description_;
  Builder builder_;
};

/// A copy of the template at that path; empty, with a logged error, when there is none.
Ref<Node> Instantiate(std::string_view templatePath, Node* parent = nullptr);

}  // namespace nuvo
