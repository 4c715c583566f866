#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Pixels.h"
#include "minigames/beauty/paint/PaintSources.h"

namespace nuvo {

/// Reads a picture that is stretched over a dab, a row at a time, taking the nearest texel.
template <class Texel>
class StretchedRows {
 public:
  /// `start` is the texel coordinate under the dab's first pixel, `step` what each further pixel adds.
  StretchedRows(std::span<const Texel> texels, int width, Vec2 start, Vec2 step, int columns);

  /// Valid until the next call.
  const Texel* Row(int row);

 private:
  std::span<const Texel> texels_;
  int width_;
  Vec2 start_, step_;
  std::vector<Texel> gathered_;
  int gatheredRow_ = -1;
};

/// One touch of the brush on a canvas, clipped to it. Its sources must outlive it.
class Dab {
 public:
  /// `corner` is where the brush's first pixel lands.
  Dab(Vec2 corner, IVec2 canvas, const NuvoMakeupBrush& brush, const NuvoMakeupMask& paintArea,
      const NuvoMakeupPattern& pattern);

  /// The pixels that it can change; empty when it lies outside.
  PixelRect Area() const { return area_; }

  /// A layer has the canvas's size.
  void Paint(std::span<Color32> layer);
  void Erase(std::span<Color32> layer);

 private:
  /// The brush's alpha where the paint area is open; null for a row in which that is 0 throughout.
  const uint8_t* Coverage(int row);
  Color32* RowOf(std::span<Color32> layer, int row) const;

  IVec2 canvas_;
  PixelRect area_;
  Color32 mix_;
  StretchedRows<uint8_t> shape_, gate_;
  StretchedRows<Color32> colors_;
  std::vector<uint8_t> coverage_;
};

}  // namespace nuvo
