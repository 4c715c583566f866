#include "minigames/beauty/paint/PaintSources.h"

#include <algorithm>

#include "engine/render/Texture.h"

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
  mSize_ = std::max(size, 1.f);
  mMaxSpacing_ = std::max(size / 8, 1.f);
}

NuvoMakeupPattern::NuvoMakeupPattern(const std::shared_ptr<Texture>& texture, FillMode mode) : PatternFillMode(mode) {
  if (!texture) return;
  mMaskWidth = texture->Width();
  mMaskHeight = texture->Height();
  PatternPixels = texture->StraightPixels().pixels;
}

}  // namespace nuvo
