/*
 * Makes trees of nodes from JSON or from an existing tree, with hooks held back until the tree
 * stands. CreateDormant gives a root whose active_ is false, so nodes created below it are
 * inactive too, and components are attached without a Refresh. Nodes and components come first and
 * fields in a second pass, when whatever they refer to within the tree exists. Wake or
 * WakeChildrenAsRoots then brings active_ up to date and lets the components react. In a
 * description, a property or field that cannot be read is logged and skipped.
 */
#include "engine/scene/NodeBuilder.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {
namespace {

struct RectDescription {
  std::string anchor = "center";
  std::optional<Vec2> anchorMin, anchorMax, pivot, position, size;
  /// Left, top, right and bottom distances inside the anchors.
  std::optional<Vec4> margins;
};
NUVO_RECORD(RectDescription, anchor, anchorMin, anchorMax, pivot, position, size, margins)

/// The lower anchor and the upper one.
const std::map<std::string, Vec4, std::less<>> kAnchors = {
    {"top-left", {0, 1, 0, 1}},     {"top", {.5, 1, .5, 1}},         {"top-right", {1, 1, 1, 1}},
    {"left", {0, .5, 0, .5}},       {"center", {.5, .5, .5, .5}},    {"right", {1, .5, 1, .5}},
    {"bottom-left", {0, 0, 0, 0}},  {"bottom", {.5, 0, .5, 0}},      {"bottom-right", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},      {"stretch-top", {0, 1, 1, 1}},   {"stretch-bottom", {0, 0, 1, 0}},
    {"stretch-left", {0, 0, 0, 1}}, {"stretch-right", {1, 0, 1, 1}}, {"stretch-x", {0, .5, 1, .5}},
    {"stretch-y", {.5, 0, .5, 1}},
};

void ReadRect(RectTransform& rect, const Json& json) {
  const auto given = FromJson<RectDescription>(json, {.strict = true});
  const auto named = kAnchors.find(given.anchor);
  if (named == kAnchors.end()) throw JsonError("there is no anchor \"" + given.anchor + "\"");
  const Vec4 anchors = named->second;
  const Vec2 min = given.anchorMin.value_or(Vec2(anchors.x, anchors.y));
  const Vec2 max = given.anchorMax.value_or(Vec2(anchors.z, anchors.w));
  rect.SetAnchors(min, max);
  rect.SetPivot(given.pivot.value_or(Vec2(0.5f)));
  rect.SetAnchoredPosition(given.position.value_or(Vec2(0)));
  // Where the anchors meet, the size defaults to 100; where they stretch, the delta defaults to 0,
  // so the rectangle fills the span. For "stretch-top" that gives (0, 100).
  rect.SetSizeDelta(given.size.value_or(Vec2(min.x == max.x ? 100 : 0, min.y == max.y ? 100 : 0)));
  // Margins override position and size, and need the pivot set before them. Left 10, top 20, right
  // 30 and bottom 40 become the offsets (10, 40) and (-30, -20), because the upper ones count
  // inwards from the upper anchor.
  if (const auto margins = given.margins) rect.SetOffsets({margins->x, margins->w}, {-margins->z, -margins->y});
}

int ReadLayer(const Json& json) {
  const int layer = json == "UI" ? kInterfaceLayer : FromJson<int>(json);
  if (layer < 0 || layer > 31) ThrowExpected("a layer from 0 to 31", json);
  return layer;
}

Vec3 ReadVector(const Json& json, Vec3 vector) {
  ReadJson(json, vector, {});
  return vector;
}

}  // namespace

Node& NodeBuilder::CreateDormant(std::string name) {
  Node& root = *Node::Create(std::move(name));
  // activeSelf_ stays true, so the later RefreshActive sees a change in active_ and wakes the
  // branch.
  root.active_ = false;
  return root;
}

void NodeBuilder::Wake(Node& root) { root.RefreshActive(); }

void NodeBuilder::WakeChildrenAsRoots(Node& holder) {
  std::vector<Ref<Component>> woken;
  // Taking the list away leaves the holder childless, so DestroyNow below does not take the
  // children along.
  for (auto& child : std::exchange(holder.children_, {})) {
    Node& root = Node::Top().Adopt(std::move(child));
    root.Moved();
    // This overload collects the components instead of refreshing them, which waits until the last
    // child has moved.
    root.RefreshActive(woken);
  }
  holder.DestroyNow();
  for (const Ref<Component>& component : woken)
    if (component) component->Refresh();
}

Node& NodeBuilder::Copy(Node& source) {
  Node& root = CreateDormant(source.name);
  Counterparts counterparts;
  CopyTree(source, root, counterparts);
  // Runs after CopyTree, when counterparts is complete, so a reference to any copied node or
  // component can be led to its copy.
  for (const Ref<Component>& original : source.GetAllInChildren<Component>(Inactive::Include)) {
    auto& copy = static_cast<Component&>(*counterparts.Of(original));
    // Getting the original back means that it has no copy, as when the registry could not make its
    // class, so there is nothing to fill.
    if (&copy != original) ComponentRegistry::CopyFields(*original, copy, counterparts);
  }
  return root;
}

void NodeBuilder::CopyTree(Node& source, Node& copy, Counterparts& counterparts) {
  counterparts.copies[&source] = &copy;
  copy.tag = source.tag;
  copy.layer = source.layer;
  copy.activeSelf_ = source.activeSelf_;
  copy.SetLocalPosition(source.LocalPosition());
  copy.SetLocalRotation(source.LocalRotation());
  copy.SetLocalScale(source.LocalScale());
  // Comes after the local position, because the rectangle works out x and y anew from its anchors
  // but keeps the node's z.
  if (const RectTransform* rect = source.RectOrNull()) {
    copy.GetRect().SetAnchors(rect->AnchorMin(), rect->AnchorMax());
    copy.GetRect().SetPivot(rect->Pivot());
    copy.GetRect().SetAnchoredPosition(rect->AnchoredPosition());
    copy.GetRect().SetSizeDelta(rect->SizeDelta());
  }
  for (const auto& owned : source.Components()) {
    const Component& original = *owned;
    auto made = ComponentRegistry::Make(TypeName(typeid(original)));
    if (!made) continue;
    made->enabled_ = original.enabled_;
    counterparts.copies[&original] = &copy.Attach(std::move(made));
  }
  for (const auto& child : source.OwnedChildren()) CopyTree(*child, *Node::Create(child->name, &copy), counterparts);
}

void NodeBuilder::Build(Node& root, const Json& description) {
  BuildTree(root, description);
  // Fields come last, because they may refer to any node of the tree.
  for (const UnreadFields& unread : unread_) ReadFields(unread);
}

void NodeBuilder::BuildTree(Node& node, const Json& description) {
  // The name is read ahead of the other members, so that errors reported for them show it in the
  // node's path.
  if (const auto name = description.find("name"); name != description.end() && name->is_string()) node.name = *name;
  for (auto member = description.begin(); member != description.end(); ++member) {
    try {
      if (member.key() != "children") ReadProperty(node, member.key(), *member);
    } catch (const std::exception& error) {
      Report(node, member.key(), error);
    }
  }
  // Children wait until this node's own properties are read, because Create hands them its layer.
  // A child without a "layer" thus gets the one described here.
  if (const auto children = description.find("children"); children != description.end())
    for (const Json& child : *children) BuildTree(*Node::Create("Node", &node), child);
}

void NodeBuilder::ReadProperty(Node& node, const std::string& key, const Json& value) {
  if (key == "name") return ReadJson(value, node.name, {});
  if (key == "tag") return ReadJson(value, node.tag, {});
  if (key == "active") return ReadJson(value, node.activeSelf_, {});
  if (key == "position") return node.SetLocalPosition(ReadVector(value, Vec3(0)));
  if (key == "scale") return node.SetLocalScale(ReadVector(value, Vec3(1)));
  if (key == "rect") return ReadRect(node.GetRect(), value);
  // A single number turns around z: 90 is read as (0, 0, 90) degrees.
  if (key == "rotation")
    return node.SetLocalEuler(value.is_number() ? Vec3(0, 0, value.get<float>()) : ReadVector(value, Vec3(0)));
  if (key == "layer") {
    node.layer = ReadLayer(value);
    return;
  }
  // "Image#2" is a second Image.
  auto component = ComponentRegistry::Make(key.substr(0, key.find('#')));
  // Both checks come before Attach, so a bad entry leaves no component behind on the node.
  if (!component) throw JsonError("no such component");
  if (!value.is_object()) ThrowExpected("the component's fields", value);
  // The key and value are kept by reference, so the description must stay in place and unchanged
  // until Build has read the fields.
  unread_.push_back({node.Attach(std::move(component)), key, value});
}

void NodeBuilder::ReadFields(const UnreadFields& unread) {
  Component& component = unread.component;
  const JsonOptions options{.strict = true, .origin = &component.GetNode()};
  for (auto field = unread.fields.begin(); field != unread.fields.end(); ++field) {
    try {
      const ComponentMember* member = ComponentRegistry::FindMember(component, field.key());
      if (member && !member->isMethod) {
        member->apply(component, *field, options);
      } else if (field.key() == "enabled") {
        // Reached only if the class lists no field of this name itself. The flag is set without a
        // Refresh, which follows on waking.
        ReadJson(*field, component.enabled_, options);
      } else {
        throw JsonError("no such field");
      }
    } catch (const std::exception& error) {
      Report(component.GetNode(), unread.key + "." + field.key(), error);
    }
  }
}

void NodeBuilder::Report(const Node& node, std::string_view key, const std::exception& error) const {
  Log::Error("{}, node {}, {}: {}", source_, node.Path(), key, error.what());
}

}  // namespace nuvo
