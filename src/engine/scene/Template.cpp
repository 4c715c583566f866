/*
 * Reads JSON descriptions of node trees, flattens the templates they refer to, and builds nodes
 * from the result. The constructor flattens once through Expand and Merge, which call each other;
 * each later Build works from the finished description, or from a Builder function when one was
 * given. A built tree stays dormant until NodeBuilder wakes it, so a name or place that the
 * creation hooks should see has to be set before that.
 */
#include "engine/scene/Template.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeBuilder.h"

namespace nuvo {
namespace {

constexpr int kDeepestTemplateNesting = 32;

std::optional<Json> ReadDescription(const std::string& path) {
  const auto text = Resources::Read(path, {".jsonc"});
  if (!text) return {};
  try {
    Json description = ParseJson(*text);
    if (!description.is_object()) ThrowExpected("a node", description);
    // The last part of the path: "Props/Crate" gives "Crate", and a path without a slash gives
    // itself, since npos + 1 is 0.
    if (!description.contains("name")) description["name"] = path.substr(path.rfind('/') + 1);
    return description;
  } catch (const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", path, error.what()));
  }
}

// Walks one name at a time: "Body/Arm" finds the child "Body", then "Arm" within it. Of siblings
// with the same name the first is taken.
Json& DescribedChild(Json& node, std::string_view path) {
  const std::string_view name = path.substr(0, path.find('/'));
  for (Json& child : node["children"])
    if (child.value("name", "") == name)
      return name == path ? child : DescribedChild(child, path.substr(name.size() + 1));
  throw JsonError(fmt::format("there is no child \"{}\" to override", name));
}

Json Expand(const Json& node, int depth);

/// Lays `changes` over a node: fields replace fields, null removes, children are added.
void Merge(Json& node, const Json& changes, int depth) {
  if (!changes.is_object()) ThrowExpected("a node", changes);
  for (const auto& [key, value] : changes.items()) {
    if (key == "children") {
      for (const Json& child : value) node["children"].push_back(Expand(child, depth));
    } else if (key == "overrides") {
      for (const auto& [path, change] : value.items()) Merge(DescribedChild(node, path), change, depth);
    } else if (value.is_null()) {
      node.erase(key);
    } else if (value.is_object() && node.contains(key)) {
      // Merges one level deep: {"a": 1, "b": 2} updated with {"b": 3} keeps a, but an object
      // inside it is replaced whole.
      node[key].update(value);
    } else if (key != "template") {
      node[key] = value;
    }
  }
}

Json Expand(const Json& node, int depth) {
  Json expanded = Json::object();
  if (node.contains("template")) {
    const auto path = FromJson<std::string>(node["template"]);
    const auto base = ReadDescription(path);
    if (!base) throw JsonError(fmt::format("there is no template \"{}\"", path));
    // Depth grows with each template entered, not with child nodes, so a template that includes
    // itself is stopped here rather than recursing without end.
    if (depth > kDeepestTemplateNesting) throw JsonError(fmt::format("the template \"{}\" contains itself", path));
    expanded = Expand(*base, depth + 1);
  }
  // The node's own fields go on last, so they win over those of its template.
  Merge(expanded, node, depth);
  return expanded;
}

}  // namespace

Template::Template(std::string source, Json description)
    : source_(std::move(source)), description_(Expand(description, 0)) {
  name_ = description_.value("name", source_);
}

Template::Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

std::shared_ptr<Template> Template::LoadResource(const std::string& path) {
  auto description = ReadDescription(path);
  return description ? std::make_shared<Template>(path, std::move(*description)) : nullptr;
}

Node& Template::Build() const {
  Node& root = NodeBuilder::CreateDormant(name_);
  builder_ ? builder_(root) : NodeBuilder(source_).Build(root, description_);
  return root;
}

Ref<Node> Template::Instantiate(Node* parent) const {
  const Ref<Node> root = Build();
  root->name += "(Clone)";
  NodeBuilder::Wake(*root);
  // The root is tested again because a creation hook may have destroyed it, which empties the Ref.
  if (root && parent) root->SetParent(parent, Keep::Local);
  return root;
}

Ref<Node> Template::Instantiate(Vec3 position, Quat rotation) const {
  const Ref<Node> root = Build();
  root->name += "(Clone)";
  root->SetLocalPosition(position);
  root->SetLocalRotation(rotation);
  NodeBuilder::Wake(*root);
  return root;
}

void Template::InstantiateChildren() const { NodeBuilder::WakeChildrenAsRoots(Build()); }

void Template::Check() const {
  Node& root = Build();
  for (const Ref<Component>& component : root.GetAllInChildren<Component>(Inactive::Include)) {
    // Caught per component, so that one fault does not hide those after it.
    try {
      component->CheckContent();
    } catch (const std::exception& error) {
      Log::Error("{}, node {}: {}", source_, component->GetNode().Path(), error.what());
    }
  }
  root.DestroyNow();
}

Ref<Node> Instantiate(std::string_view templatePath, Node* parent) {
  if (const auto source = Resources::Load<Template>(templatePath)) return source->Instantiate(parent);
  Log::Error("There is no template \"{}\"", templatePath);
  return {};
}

}  // namespace nuvo
