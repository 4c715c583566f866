#include "engine/render/gl/TextureStorage.h"

#include <algorithm>
#include <bit>

#include "engine/core/Screen.h"

namespace nuvo::gl {
namespace {

constexpr int kMaxLevels = 5;
/// Up to this height of the screen a half-sized picture has about a pixel for each of the screen's.
constexpr int kHalfScreenHeight = 900;

bool IsOpaque(const PixelBuffer& picture) {
  return std::ranges::all_of(picture.pixels, [](Color32 pixel) { return pixel.a == 255; });
}

/// Grows an area to whole pixels of the smallest level.
PixelRect AlignToLevels(PixelRect area, int levels) {
  const int mask = (1 << (levels - 1)) - 1, x = area.x & ~mask, y = area.y & ~mask;
  return {x, y, ((area.x + area.width + mask) & ~mask) - x, ((area.y + area.height + mask) & ~mask) - y};
}

}  // namespace

PixelBuffer TextureStorage::Premultiplied(const Texture& texture, bool half) {
  PixelBuffer picture = texture.pixels_.pixels.empty() ? texture.Decode(half) : texture.pixels_;
  if (texture.alpha_ == AlphaMode::Straight) Premultiply(picture);
  return picture;
}

TextureStorage& TextureStorage::Refresh(Texture& texture) {
  if (!texture.storage_) texture.storage_ = std::make_unique<TextureStorage>();
  TextureStorage& storage = *texture.storage_;
  if (storage.slot && !storage.slot->Page()) storage.slot.reset();
  const PixelRect changed = std::exchange(texture.changed_, {});
  if (changed.Empty() || texture.pixels_.pixels.empty()) return storage;

  if (storage.slot) storage.slot->Upload(Premultiplied(texture, false));
  // The ragged last row of an odd-sized level cannot be remade from a part of the picture.
  const PixelRect whole{0, 0, texture.width_, texture.height_}, area = AlignToLevels(changed, storage.levels);
  if (storage.isHalf || Intersection(area, whole) != area) storage.alone = {};
  if (storage.alone) {
    PixelBuffer part = Crop(texture.pixels_, area);
    if (texture.alpha_ == AlphaMode::Straight) Premultiply(part);
    storage.opaque = storage.opaque && IsOpaque(part);
    glBindTexture(GL_TEXTURE_2D, storage.alone);
    UploadLevels(std::move(part), {area.x, area.y}, storage.levels);
  }
  return storage;
}

TextureStorage::Placement TextureStorage::Alone(Texture& texture) {
  if (texture.isTarget_) return {TargetOf(texture).texture};
  TextureStorage& storage = Refresh(texture);
  const bool half =
      !texture.halfFile_.empty() && texture.pixels_.pixels.empty() && Screen::Height() <= kHalfScreenHeight;
  if (!storage.alone || (storage.isHalf && !half) || storage.repeats != texture.repeats) {
    PixelBuffer picture = Premultiplied(texture, half);
    storage.isHalf = half;
    storage.repeats = texture.repeats;
    storage.opaque = IsOpaque(picture);
    // A backdrop that comes in the screen's own size is not worth shrinking further.
    const int possibleLevels = std::bit_width(unsigned(std::min(picture.width, picture.height)));
    storage.levels = half && storage.opaque ? 1 : std::min(kMaxLevels, possibleLevels);
    storage.alone = CreateTexture({picture.width, picture.height}, storage.levels);
    if (texture.repeats)
      for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
    UploadLevels(std::move(picture), {0, 0}, storage.levels);
  }
  return {.texture = storage.alone, .opaque = storage.opaque};
}

TextureStorage::Placement TextureStorage::Shared(Texture& texture) {
  if (texture.isTarget_) return Alone(texture);
  TextureStorage& storage = Refresh(texture);
  if (!storage.slot && !storage.alone) {
    storage.slot = PerContext<Atlas>().Place({texture.width_, texture.height_});
    if (storage.slot) storage.slot->Upload(Premultiplied(texture, false));
  }
  return storage.slot ? Placement{storage.slot->Page(), storage.slot->UvWindow()} : Alone(texture);
}

Target& TextureStorage::TargetOf(Texture& texture) {
  Target& target = Refresh(texture).target;
  target.Resize({texture.width_, texture.height_});
  return target;
}

}  // namespace nuvo::gl
