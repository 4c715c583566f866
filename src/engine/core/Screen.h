#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace nuvo {

/// The picture's size in pixels, which start at the bottom left. The window or the play tool sets it.
class Screen {
 public:
  /// Whatever the window's size, it is this many canvas units high.
  static constexpr float kCanvasHeight = 768;

  static IVec2 Size() { return Service<Screen>().size_; }
  static int Width() { return Size().x; }
  static int Height() { return Size().y; }
  static float Aspect() { return float(Width()) / float(Height()); }
  static float PixelsPerUnit() { return float(Height()) / kCanvasHeight; }
  static void Resize(IVec2 size) { Service<Screen>().size_ = glm::max(size, 1); }

  /// The picture that a window of that size shows: all of it, less the bars that keep its shape between 4:3 and 21:9,
  /// since the interface is laid out for no narrower or wider a shape.
  static IVec2 PictureIn(IVec2 window) {
    constexpr float kNarrowest = 4.f / 3, kWidest = 43.f / 18;  // What is sold as 21:9.
    const Vec2 size = window;
    return glm::round(glm::min(size, Vec2(size.y * kWidest, size.x / kNarrowest)));
  }

 private:
  IVec2 size_{1366, 768};
};

}  // namespace nuvo
