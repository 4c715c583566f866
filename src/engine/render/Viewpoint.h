#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/Pixels.h"

namespace nuvo {

/// How the world falls on the pixels being drawn.
struct Viewpoint {
  /// World units are pixels from the bottom left.
  static Viewpoint OfPixels(IVec2 size);

  /// The pixels that a box may cover; empty if it is out of sight.
  PixelRect Cover(const Bounds& box) const;
  /// Whether a box may show in an area.
  bool Touches(const Bounds& box, PixelRect area) const;
  /// How far a point lies in front of the eye.
  float DepthOf(Vec3 point) const { return glm::dot(point - eye, forward); }
  /// The view in which `area` of this one fills `pixels`.
  Viewpoint Zoomed(PixelRect area, IVec2 pixels) const;

  Mat4 worldToClip{1};
  Vec3 eye{0}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  IVec2 size{1};
  float outlinePixels = 1.5f;  ///< The width of a toon outline.
};

}  // namespace nuvo
