/*
 * Goes both ways through the same product, the view's worldToClip times the node's world matrix.
 * Rectangles are projected corner by corner into a box of pixels, and a pixel is solved back to a
 * point on the node's plane. An empty result means there is no usable answer, so callers test for
 * it.
 */
#include "engine/ui/ScreenSpace.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace nuvo {

std::optional<Rect> ScreenRectOf(const Node& node) {
  const Ref<Canvas> canvas = Canvas::Of(node);
  if (!canvas || !node.RectOrNull()) return {};
  const Rect rect = node.RectOrNull()->LocalRect();
  const Mat4 toClip = canvas->ScreenView().worldToClip * node.WorldMatrix();
  Bounds box;
  for (const Vec3 corner : Bounds{Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)}.Corners()) {
    const Vec4 clip = toClip * Vec4(corner, 1);
    // At or behind the eye the division by w would flip the corner or fail, so one such corner
    // gives up the whole box.
    if (clip.w <= 0) return {};
    box.Add(Vec3((Vec2(clip) / clip.w + 1.f) / 2.f * Vec2(Screen::Size()), 0));
  }
  return Rect::Between(box.min, box.max);
}

std::optional<Rect> VisibleScreenRectOf(const Node& node) {
  auto visible = ScreenRectOf(node);
  if (!visible) return {};
  auto keep = [&](const Rect& area) {
    // The maximum is kept from falling below this: x from 100 to 200 against 300 to 400 gives 300
    // to 300, an empty box.
    const Vec2 min = glm::max(visible->Min(), area.Min());
    visible = Rect::Between(min, glm::max(min, glm::min(visible->Max(), area.Max())));
  };
  keep(Rect::Between(Vec2(0), Screen::Size()));
  // Starts at the parent, so a clip on the node itself does not count.
  for (const Node* above = node.Parent(); above; above = above->Parent())
    if (const auto clip = above->Get<RectClip>(); clip && clip->IsEnabled())
      keep(ScreenRectOf(*above).value_or(Rect{}));
  return visible;
}

std::optional<Vec2> ScreenToLocal(const Node& node, const Viewpoint& view, Vec2 point) {
  // Solves for the x and y whose projection is the point; depth plays no part, so nothing is too near to be hit.
  const Mat4 toClip = view.worldToClip * node.WorldMatrix();
  const Vec2 clip = point / Vec2(view.size) * 2.f - 1.f;
  // With the division by w multiplied out, (x, y) shows at the pixel when x * miss(0) + y *
  // miss(1) + miss(3) is zero. Column 2 is left out because z is 0.
  auto miss = [&](int column) { return Vec2(toClip[column]) - clip * toClip[column].w; };
  const glm::mat2 plane(miss(0), miss(1));
  if (std::abs(glm::determinant(plane)) < 1e-14f) return {};
  const Vec2 local = glm::inverse(plane) * -miss(3);
  // The equations also hold for a point behind the eye, which cannot be seen.
  if ((toClip * Vec4(local, 0, 1)).w <= 0) return {};
  return local;
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 point) {
  const Ref<Canvas> canvas = Canvas::Of(node);
  return canvas ? ScreenToLocal(node, canvas->ScreenView(), point) : std::nullopt;
}

// Tested in the node's own plane, so a turned node is judged by its true outline and not by its
// box on the screen.
bool ContainsScreenPoint(const Node& node, Vec2 point) {
  const auto local = ScreenToLocal(node, point);
  return local && node.RectOrNull() && node.RectOrNull()->LocalRect().Contains(*local);
}

}  // namespace nuvo
