/*
 * Finds the node under a screen point by going through the canvases from the topmost down, and
 * through each one's tree in reverse drawing order, so that the first hit is the one seen on top.
 */
#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/ScreenSpace.h"

namespace nuvo {
namespace {

struct HitSearch {
  const Canvas& canvas;
  Viewpoint view;
  Vec2 point;

  bool Covers(Node& node) const {
    const auto local = ScreenToLocal(node, view, point);
    return local && node.GetRect().LocalRect().Contains(*local);
  }

  /// In the reverse of the drawing order.
  Node* Topmost(Node& node) const {
    bool catches = false, clips = false;
    for (const auto& component : node.Components()) {
      // A canvas that stands alone has its own turn in the outer loop. Searching it here too would
      // find it out of its drawing order.
      if (const auto* inner = dynamic_cast<Canvas*>(component.get()))
        if (!inner->IsEnabled() || !inner->takesTouches || (inner != &canvas && inner->StandsAlone())) return nullptr;
      if (!component->IsEnabled()) continue;
      if (const auto* group = dynamic_cast<CanvasGroup*>(component.get()); group && !group->takesTouches)
        return nullptr;
      if (const auto* graphic = dynamic_cast<Graphic*>(component.get())) catches |= graphic->takesTouches;
      clips |= dynamic_cast<RectClip*>(component.get()) != nullptr;
    }
    // Only a RectClip bounds the children. Without one, a child that sticks out of this rectangle
    // can still be hit.
    if (clips && !Covers(node)) return nullptr;
    const auto& children = node.OwnedChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      if (Node* hit = (*child)->IsActiveSelf() ? Topmost(**child) : nullptr) return hit;
    return catches && Covers(node) ? &node : nullptr;
  }
};

}  // namespace

Ref<Node> Pointers::HitTest(Vec2 point) {
  auto canvases = Canvas::InDrawingOrder();
  std::ranges::reverse(canvases);
  for (const Canvas* canvas : canvases) {
    const Camera* camera = canvas->GetCamera();
    // A camera with a target does not draw to the screen, so a screen point means nothing to its
    // canvas.
    if (camera && (!camera->IsActiveAndEnabled() || camera->target)) continue;
    if (Node* hit = HitSearch{*canvas, canvas->ScreenView(), point}.Topmost(canvas->GetNode())) return hit;
  }
  return {};
}

}  // namespace nuvo
