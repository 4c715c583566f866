/*
 * Applies one square touch of a brush to a layer, row by row. The constructor clips the square to
 * the canvas and sets up samplers for the brush's shape, the paint area and the pattern's colours,
 * which all start at the first pixel kept. Touch then steps through them together and hands each
 * row to PaintRows, which changes the layer.
 */
#include "minigames/beauty/paint/Dab.h"

#include <algorithm>

#include "minigames/beauty/paint/PaintRows.h"

namespace nuvo {
namespace {

PixelRect Clipped(Vec2 corner, int side, IVec2 canvas) {
  // The casts round towards zero, so a corner at -0.5 counts as 0 and loses no pixels.
  const PixelRect area = Intersection({int(corner.x), int(corner.y), side, side}, {0, 0, canvas.x, canvas.y});
  return area.Empty() ? PixelRect{} : area;
}

/// Null where the dab is clipped at its top or left, and so samples the shape from a later start.
const uint8_t* WholeShapeFor(const NuvoMakeupBrush& brush, Vec2 corner, PixelRect area) {
  // Clipping at the right or bottom needs no check, as Touch then just reads fewer columns or rows
  // from the same start.
  if (glm::any(glm::lessThan(IVec2(corner), IVec2(0))) || area.Empty()) return nullptr;
  const std::span<const uint8_t> whole = brush.WholeDabShape();
  return whole.empty() ? nullptr : whole.data();
}

Vec2 SizeOf(const auto& source) { return Vec2(source.mMaskWidth, source.mMaskHeight); }

// Source texels for each canvas pixel: a shape 128 wide under a brush of size 50 gives 2.56.
Vec2 StepOverDab(const auto& source, const NuvoMakeupBrush& brush) { return SizeOf(source) / float(int(brush.Size())); }

/// The point of the brush's shape under the first pixel that is not clipped away.
Vec2 ShapeStart(const NuvoMakeupBrush& brush, Vec2 corner) {
  const Vec2 step = StepOverDab(brush, brush);
  // Half a step aims at the pixel's middle, and each pixel cut off adds a whole one: with a step
  // of 2.56 and a corner at -3, 1.28 + 7.68 = 8.96.
  return step / 2.f - step * Vec2(glm::min(IVec2(corner), 0));
}

template <class Texel>
StretchedRows<Texel> OverCanvas(const std::vector<Texel>& texels, Vec2 size, IVec2 canvas, PixelRect area) {
  const Vec2 step = size / Vec2(canvas);
  return {texels, int(size.x), (Vec2(area.x, area.y) + 0.5f) * step, step, area.width};
}

StretchedRows<Color32> PatternRows(const NuvoMakeupPattern& pattern, const NuvoMakeupBrush& brush, Vec2 corner,
                                   IVec2 canvas, PixelRect area) {
  // Here the colour depends on the place on the canvas alone, so overlapping dabs agree; otherwise
  // the pattern moves with the dab.
  if (pattern.PatternFillMode == NuvoMakeupPattern::FillMode::CanvasArea)
    return OverCanvas(pattern.PatternPixels, SizeOf(pattern), canvas, area);
  const Vec2 start = ShapeStart(brush, corner) / SizeOf(brush) * SizeOf(pattern);
  return {pattern.PatternPixels, pattern.mMaskWidth, start, StepOverDab(pattern, brush), area.width};
}

}  // namespace

// Members are initialised in the order of their declaration, so `area_` must stay declared before
// those that are worked out from it.
Dab::Dab(Vec2 corner, IVec2 canvas, const NuvoMakeupBrush& brush, const NuvoMakeupMask& paintArea,
         const NuvoMakeupPattern& pattern)
    : canvas_(canvas),
      area_(Clipped(corner, int(brush.Size()), canvas)),
      wholeShape_(WholeShapeFor(brush, corner, area_)),
      side_(int(brush.Size())),
      mix_(brush.MixColor),
      shape_(brush.mMaskAlphas, brush.mMaskWidth, ShapeStart(brush, corner), StepOverDab(brush, brush), area_.width),
      gate_(OverCanvas(paintArea.mMaskAlphas, SizeOf(paintArea), canvas, area_)),
      colors_(PatternRows(pattern, brush, corner, canvas, area_)) {}

void Dab::Touch(std::span<Color32> layer, bool erases) {
  for (int row = 0; row < area_.height; ++row) {
    const uint8_t* shape = wholeShape_ ? wholeShape_ + size_t(row) * side_ : shape_.Row(row);
    const PaintRows::DabRow dab{shape, gate_.Row(row), erases ? nullptr : colors_.Row(row), mix_};
    if (erases)
      PaintRows::Erase(RowOf(layer, row), dab, area_.width);
    else
      PaintRows::Paint(RowOf(layer, row), dab, area_.width);
  }
}

Color32* Dab::RowOf(std::span<Color32> layer, int row) const {
  return &layer[size_t(area_.y + row) * canvas_.x + area_.x];
}

}  // namespace nuvo
