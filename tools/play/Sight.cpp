/*
 * Finds nodes by target, works out where they are on the screen and tells whether a touch there
 * would reach them. A target is read as a point first and as a node's path otherwise. A node's
 * area comes from its interface rectangle or, in the world, from its bounds seen through a camera;
 * points in that area are then tried against the same hit tests for interface and colliders.
 * Nothing is kept between calls, so each answer holds for the scene as it is at that moment.
 */
#include "tools/play/Sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/ScreenSpace.h"

namespace nuvo::play {

namespace {

bool HasName(const Node& node, std::string_view name) {
  // The index is compared as text, so "#2" matches the third child but "#02" matches none.
  return name.starts_with('#') ? name.substr(1) == std::to_string(node.SiblingIndex()) : node.name == name;
}

bool PathEndsWith(const Node& node, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == path.npos) return HasName(node, path);
  if (!HasName(node, path.substr(slash + 1))) return false;
  // A leading slash ties the path to a root: "/Menu/Play" is a Play whose parent Menu has no
  // parent itself.
  if (slash == 0) return !node.Parent();
  return node.Parent() && PathEndsWith(*node.Parent(), path.substr(0, slash));
}

std::optional<Vec2> ParsePoint(std::string_view target) {
  Vec2 fraction;
  char extra = 0;
  // The third field catches anything after the numbers, so "0.5,0.25x" is taken for a node's path.
  // Screen pixels count from the bottom: on a screen of 1000 by 800, "0.5,0.25" is (500, 600).
  if (std::sscanf(std::string(target).c_str(), "%f,%f%c", &fraction.x, &fraction.y, &extra) != 2) return std::nullopt;
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::Size());
}

Node& RequireNode(std::string_view target) {
  const Ref<Node> node = FindNode(target);
  if (!node) throw std::runtime_error(fmt::format("there is no active node {}", target));
  return *node;
}

Camera* CameraShowing(const Node& node) {
  if (Camera* main = Camera::Main(); main && main->Sees(node)) return main;
  for (Camera* camera : Camera::All()) {
    if (!camera->target && camera->Sees(node)) return camera;
  }
  return nullptr;
}

/// Around its box collider if it has one, else around what it draws, else just its position.
Bounds WorldBoundsOf(Node& node) {
  Bounds bounds;
  if (const auto box = node.Get<BoxCollider>()) {
    return Bounds{box->center - box->size / 2.f, box->center + box->size / 2.f}.Transformed(node.WorldMatrix());
  }
  for (const auto& renderer : node.GetAllInChildren<Renderer>()) bounds.Add(renderer->WorldBounds());
  // With neither a collider nor anything drawn the bounds are a single point, and so is the area
  // on the screen.
  if (bounds.Empty()) bounds.Add(node.Position());
  return bounds;
}

/// Where a node of the interface or of the world is on the screen.
Rect AreaOf(Node& node) {
  if (const auto visible = VisibleScreenRectOf(node)) {
    // A node that is wholly clipped away keeps its full rectangle, so that callers still have a
    // middle to test and to name an obstacle for.
    return visible->width > 0 && visible->height > 0 ? *visible : *ScreenRectOf(node);
  }
  const Camera* camera = CameraShowing(node);
  if (!camera) throw std::runtime_error(fmt::format("no camera shows {}", node.Path()));
  Bounds onScreen;
  // All corners are projected, since a turned box may have any of them outermost. The rectangle
  // around them can be larger than the shape, so a point in it may miss the node.
  for (const Vec3 corner : WorldBoundsOf(node).Corners()) onScreen.Add(camera->WorldToScreenPoint(corner));
  return Rect::Between(onScreen.min, onScreen.max);
}

bool HasHandler(const Node& node) {
  return node.Get<PressHandler>() || node.Get<ClickHandler>() || node.Get<DragHandler>();
}

/// The node that answers for this one: itself, or the button that it is a part of.
Ref<Node> HandlerOf(Node& node) {
  Ref<Node> handler = &node;
  while (handler && !HasHandler(*handler)) handler = handler->Parent();
  return handler;
}

/// What keeps a touch at that point from the node; empty when nothing does.
std::string Obstacle(Node& node, Vec2 point) {
  // For a node in the world a camera must show it, as the ray below is cast through that camera.
  // Callers get the point from AreaOf first, which throws when there is none.
  if (!Rect::Between({0, 0}, Screen::Size()).Contains(point)) return "it is off the screen";
  if (const Ref<Node> hit = Pointers::HitTest(point)) {
    // A label and the background of the same button both lead to the button, so either may take
    // the touch for the other. Without the first test, two nodes with no handler would compare
    // equal.
    const bool sameHandler = HandlerOf(node) && HandlerOf(node) == HandlerOf(*hit);
    return hit->IsChildOf(&node) || sameHandler ? "" : hit->Path() + " would get the touch";
  }
  // Nothing of the interface is hit here. That is an obstacle only for a node with a handler;
  // plain text was never going to answer.
  if (ScreenRectOf(node)) return HandlerOf(node) ? "it takes no touch there" : "";
  // In the world only a collider takes a touch: one of the node's own, or of what it is a part of.
  const auto hit = Raycast(CameraShowing(node)->ScreenPointToRay(point));
  if (!hit) return "it takes no touch there";
  Node& struck = hit->collider->GetNode();
  return struck.IsChildOf(&node) || node.IsChildOf(&struck) ? "" : struck.Path() + " would get the touch";
}

/// The middle if it is free; otherwise, as a player would, another part that is.
std::optional<Vec2> FreePointOn(Node& node) {
  const Rect area = AreaOf(node);
  // The middle row comes first, and in it the centre, then a quarter and three quarters of the way
  // across; nine points in all.
  for (const float y : {0.5f, 0.25f, 0.75f}) {
    for (const float x : {0.5f, 0.25f, 0.75f}) {
      const Vec2 point = area.Min() + area.Size() * Vec2(x, y);
      if (Obstacle(node, point).empty()) return point;
    }
  }
  return std::nullopt;
}

void Describe(Node& node, int depth, std::string& lines) {
  // This leaves out the children as well, even those active in themselves.
  if (!node.IsActive()) return;
  // Names and texts may come from outside, such as an album tile's from its picture's file.
  lines += std::string(2 * depth, ' ') + Log::Format("{}", node.name).str();
  if (const auto rect = ScreenRectOf(node)) {
    // The rectangle counts from the bottom and the report from the top: on a screen 768 high, a
    // top edge at 700 is written as 68.
    const IVec2 corner = glm::round(Vec2(rect->x, float(Screen::Height()) - rect->Max().y));
    lines += fmt::format(" [{},{} {:.0f}x{:.0f}]", corner.x, corner.y, rect->width, rect->height);
  }
  if (const auto label = node.Get<Label>(); label && label->IsEnabled())
    lines += Log::Format(" {}", JsonText(label->PlainText()));
  lines += '\n';
  for (const auto& child : node.OwnedChildren()) Describe(*child, depth + 1, lines);
}

}  // namespace

Ref<Node> FindNode(std::string_view target) {
  Ref<Node> found;
  const auto matches = [&](Node& node) {
    if (PathEndsWith(node, target)) found = &node;
    // Returning true ends the search, so the first match is kept and not overwritten by later
    // ones.
    return found != nullptr;
  };
  for (const Ref<Node>& root : Node::Roots()) {
    if (root->IsActive() && root->Search(matches)) break;
  }
  return found;
}

Vec2 PointOf(std::string_view target) {
  if (const auto point = ParsePoint(target)) return *point;
  Node& node = RequireNode(target);
  // Unlike PointToTouch this settles for the middle when every point tried is covered, for uses
  // that need a place and not a touch.
  return FreePointOn(node).value_or(AreaOf(node).Center());
}

Vec2 PointToTouch(std::string_view target) {
  if (const auto point = ParsePoint(target)) return *point;
  Node& node = RequireNode(target);
  if (const auto point = FreePointOn(node)) return *point;
  // The middle was among the points that failed, so there is an obstacle to name.
  throw std::runtime_error(Obstacle(node, AreaOf(node).Center()));
}

bool CanTouch(std::string_view target) {
  try {
    PointToTouch(target);
    // A bare point has no node whose gate could be asked.
    if (ParsePoint(target)) return true;
    // The gate is looked for on the node that would handle the touch, so the label of a button is
    // judged by the button's gate.
    const Ref<Node> handler = HandlerOf(RequireNode(target));
    const Ref<TouchGate> gate = handler ? handler->Get<TouchGate>() : Ref<TouchGate>();
    return !gate || gate->TakesTouch();
  } catch (const std::runtime_error&) {
    return false;
  }
}

std::vector<Vec2> TouchablePoints() {
  std::vector<Vec2> points;
  for (const Ref<Component>& component : Node::FindComponents<Component>()) {
    const Component* kind = component;
    Node& node = component->GetNode();
    const bool answers = dynamic_cast<const PressHandler*>(kind) || dynamic_cast<const ClickHandler*>(kind) ||
                         dynamic_cast<const Collider*>(kind);
    // The camera test also keeps AreaOf from throwing for a node in the world that no camera
    // shows.
    if (!answers || !(ScreenRectOf(node) || CameraShowing(node))) continue;
    // Only the middle is tried, so a thing covered there is left out even if its edge is free. A
    // node with two such components gives its point twice.
    if (const Vec2 middle = AreaOf(node).Center(); Obstacle(node, middle).empty()) points.push_back(middle);
  }
  return points;
}

bool ShowsText(std::string_view text) {
  return std::ranges::any_of(Node::FindComponents<Label>(), [&](const Ref<Label>& label) {
    return label->IsEnabled() && label->PlainText().find(text) != std::string::npos;
  });
}

std::string DescribeTree() {
  std::string lines;
  for (const Ref<Node>& root : Node::Roots()) Describe(*root, 0, lines);
  return lines;
}

}  // namespace nuvo::play
