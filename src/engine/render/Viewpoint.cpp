/*
 * Converts between world boxes, clip space and pixel rectangles counted from the bottom left, so
 * that a box can be tested against part of a view and that part enlarged.
 */
#include "engine/render/Viewpoint.h"

#include <glm/gtc/matrix_transform.hpp>

namespace nuvo {

Viewpoint Viewpoint::OfPixels(IVec2 size) {
  return {.worldToClip = glm::orthoLH_NO(0.f, float(size.x), 0.f, float(size.y), -1.f, 1.f), .size = size};
}

PixelRect Viewpoint::Cover(const Bounds& box) const {
  if (box.Empty()) return {};
  Bounds projected;
  glm::bvec2 allBelow(true), allAbove(true);
  bool allBehind = true, anyBehind = false;
  for (const Vec3 corner : box.Corners()) {
    const Vec4 clip = worldToClip * Vec4(corner, 1);
    // Compared before dividing by w, so corners behind the viewer count too. A box is out of view
    // once all its corners lie beyond the same side.
    allBelow = allBelow && glm::lessThan(Vec2(clip), Vec2(-clip.w));
    allAbove = allAbove && glm::greaterThan(Vec2(clip), Vec2(clip.w));
    const bool behind = !(clip.w > 0);
    allBehind &= behind;
    anyBehind |= behind;
    if (!behind) projected.Add(Vec3(clip) / clip.w);
  }
  if (allBehind || glm::any(allBelow) || glm::any(allAbove)) return {};
  // A corner with w of 0 or less has no usable projection, so the box is taken to cover the whole
  // view.
  if (anyBehind) return {0, 0, size.x, size.y};

  auto toPixels = [this](Vec3 point) { return glm::clamp(Vec2(point) * .5f + .5f, 0.f, 1.f) * Vec2(size); };
  const IVec2 low = glm::round(toPixels(projected.min));
  const IVec2 extent = glm::max(IVec2(glm::round(toPixels(projected.max))) - low, 1);
  return {low.x, low.y, extent.x, extent.y};
}

bool Viewpoint::Touches(const Bounds& box, PixelRect area) const { return !Intersection(Cover(box), area).Empty(); }

Viewpoint Viewpoint::Zoomed(PixelRect area, IVec2 pixels) const {
  const Vec2 extent(area.width, area.height), scale = Vec2(size) / extent;
  const Vec2 center = (Vec2(area.x, area.y) + extent / 2.f) / Vec2(size) * 2.f - 1.f;
  Viewpoint zoomed = *this;
  // The area's centre moves to the origin before scaling. For {50, 0, 50, 50} of 100 by 100 the
  // centre is (0.5, -0.5) and the scale 2.
  zoomed.worldToClip = glm::translate(glm::scale(Mat4(1), Vec3(scale, 1)), Vec3(-center, 0)) * worldToClip;
  zoomed.size = pixels;
  zoomed.outlinePixels *= pixels.y / extent.y;
  return zoomed;
}

}  // namespace nuvo
