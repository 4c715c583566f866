#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Pixels.h"
#include "minigames/beauty/paint/PaintSources.h"
#include "minigames/beauty/paint/StretchedRows.h"

namespace nuvo {

/// One touch of the brush on a canvas, clipped to it. Its sources must outlive it.
class Dab {
 public:
  /// `corner` is where the brush's first pixel lands.
  Dab(Vec2 corner, IVec2 canvas, const NuvoMakeupBrush& brush, const NuvoMakeupMask& paintArea,
      const NuvoMakeupPattern& pattern);

  /// The pixels that it can change; empty when it lies outside.
  PixelRect Area() const { return area_; }

  /// A layer has the canvas's size.
  void Paint(std::span<Color32> layer) { Touch(layer, false); }
  void Erase(std::span<Color32> layer) { Touch(layer, true); }

 private:
  void Touch(std::span<Color32> layer, bool erases);
  Color32* RowOf(std::span<Color32> layer, int row) const;

  IVec2 canvas_;
  PixelRect area_;
  /// The brush's own sampling of its shape, where that serves this dab (null for a huge one); else `shape_` samples.
  const uint8_t* wholeShape_ = nullptr;
  int side_;
  Color32 mix_;
  StretchedRows<uint8_t> shape_, gate_;
  StretchedRows<Color32> colors_;
};

}  // namespace nuvo
