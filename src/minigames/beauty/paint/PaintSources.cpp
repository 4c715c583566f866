/*
 * Copies texture pixels into the masks, brushes and patterns that dabs are made from, and samples
 * a brush's shape at the dab's size. A null texture leaves the one-pixel defaults standing. The
 * sampled shape is made on first use and kept until SetSize changes the dab's whole-pixel side.
 */
#include "minigames/beauty/paint/PaintSources.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "minigames/beauty/paint/StretchedRows.h"

namespace nuvo {

NuvoMakeupMask::NuvoMakeupMask(const std::shared_ptr<Texture>& texture) {
  if (!texture) return;
  mMaskWidth = texture->Width();
  mMaskHeight = texture->Height();
  const auto pixels = texture->Pixels();
  mMaskAlphas.resize(pixels.size());
  std::ranges::transform(pixels, mMaskAlphas.begin(), &Color32::a);
}

NuvoMakeupBrush::NuvoMakeupBrush(const std::shared_ptr<Texture>& shape) : NuvoMakeupMask(shape) {
  SetSize((mMaskWidth + 1) / 2);
}

NuvoMakeupBrush::NuvoMakeupBrush(const std::shared_ptr<Texture>& shape, float size, Color32 color)
    : NuvoMakeupMask(shape), MixColor(color) {
  SetSize(size);
}

void NuvoMakeupBrush::SetSize(float size) {
  // The kept shape depends only on the whole-pixel side: going from 20.2 to 20.9 keeps it, from
  // 20.9 to 21 drops it.
  if (int(std::max(size, 1.f)) != int(mSize_)) wholeDabShape_.clear();
  mSize_ = std::max(size, 1.f);
  mMaxSpacing_ = std::max(size / 8, 1.f);
}

std::span<const uint8_t> NuvoMakeupBrush::WholeDabShape() const {
  constexpr int kLargestKept = 512;
  const int side = int(mSize_);
  if (side > kLargestKept) return {};
  if (!wholeDabShape_.empty()) return wholeDabShape_;
  // Sampling starts half a step in: a 64-pixel mask on a 16-pixel dab has step 4 and reads columns
  // 2, 6, 10 and so on.
  const Vec2 step = Vec2(mMaskWidth, mMaskHeight) / float(side);
  StretchedRows<uint8_t> rows(mMaskAlphas, mMaskWidth, step / 2.f, step, side);
  wholeDabShape_.resize(size_t(side) * side);
  for (int row = 0; row < side; ++row) std::ranges::copy_n(rows.Row(row), side, &wholeDabShape_[size_t(row) * side]);
  return wholeDabShape_;
}

NuvoMakeupPattern::NuvoMakeupPattern(const std::shared_ptr<Texture>& texture, FillMode mode) : PatternFillMode(mode) {
  if (!texture) return;
  mMaskWidth = texture->Width();
  mMaskHeight = texture->Height();
  PatternPixels = texture->StraightPixels().pixels;
}

}  // namespace nuvo
