#include "engine/render/gl/TextureStorage.h"

#include <algorithm>
#include <bit>
#include <map>

#include "engine/core/Screen.h"

namespace nuvo::gl {
namespace {

constexpr int kMaxLevels = 5;
/// Up to this height of the screen a half-sized picture has about a pixel for each of the screen's.
constexpr int kHalfScreenHeight = 900;

bool IsOpaque(const PixelBuffer& picture) {
  return std::ranges::all_of(picture.pixels, [](Color32 pixel) { return pixel.a == 255; });
}

/// Cells of at least this many pixels, at most this many along a side, with a pixel's reach for the filter.
constexpr int kCoverageCell = 16, kCoverageCells = 8, kCoverageReach = 2;

ShowingPart FindShowingPart(const PixelBuffer& picture, bool opaque) {
  const int cells = std::min(kCoverageCells, std::min(picture.width, picture.height) / kCoverageCell);
  if (opaque || cells < 2) return {};
  return FindShowingPart(picture, cells, kCoverageReach);
}

/// Grows an area to whole pixels of the smallest level.
PixelRect AlignToLevels(PixelRect area, int levels) {
  const int mask = (1 << (levels - 1)) - 1, x = area.x & ~mask, y = area.y & ~mask;
  return {x, y, ((area.x + area.width + mask) & ~mask) - x, ((area.y + area.height + mask) & ~mask) - y};
}

/// Bundles made apart often carry the same picture (a skin, a pattern), each its own copy of the bytes: the driver
/// holds it once for all of them.
struct SameBytes {
  struct Copy {
    std::weak_ptr<const Object> texture;
    int levels;
    bool opaque;
  };
  /// By the encoded bytes and whether it repeats, which the driver's copy holds too.
  std::map<std::pair<std::string, bool>, Copy> copies;

  void Keep(const std::string& bytes, const TextureStorage& storage) {
    std::erase_if(copies, [](const auto& entry) { return entry.second.texture.expired(); });
    copies[{bytes, storage.repeats}] = {storage.alone, storage.levels, storage.opaque};
  }

  bool Lend(const std::string& bytes, TextureStorage& storage) {
    const auto found = copies.find({bytes, storage.repeats});
    if (found == copies.end()) return false;
    storage.alone = found->second.texture.lock();
    storage.levels = found->second.levels;
    storage.opaque = found->second.opaque;
    return storage.alone && *storage.alone;
  }
};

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
  storage.showing = {};

  if (storage.slot) storage.slot->Upload(Premultiplied(texture, false));
  // The ragged last row of an odd-sized level cannot be remade from a part of the picture.
  const PixelRect whole{0, 0, texture.width_, texture.height_}, area = AlignToLevels(changed, storage.levels);
  if (storage.isHalf || storage.sharesAlone || Intersection(area, whole) != area) storage.alone = {};
  if (storage.alone && *storage.alone) {
    PixelBuffer part = Crop(texture.pixels_, area);
    if (texture.alpha_ == AlphaMode::Straight) Premultiply(part);
    storage.opaque = storage.opaque && IsOpaque(part);
    glBindTexture(GL_TEXTURE_2D, *storage.alone);
    UploadLevels(std::move(part), {area.x, area.y}, storage.levels);
  }
  return storage;
}

TextureStorage::Placement TextureStorage::Alone(Texture& texture) {
  if (texture.isTarget_) return {TargetOf(texture).texture};
  TextureStorage& storage = Refresh(texture);
  const bool half =
      !texture.halfFile_.empty() && texture.pixels_.pixels.empty() && Screen::Height() <= kHalfScreenHeight;
  if (!storage.alone || !*storage.alone || (storage.isHalf && !half) || storage.repeats != texture.repeats) {
    storage.isHalf = half;
    storage.repeats = texture.repeats;
    storage.sharesAlone = texture.pixels_.pixels.empty() && !texture.encoded_.empty();
    SameBytes& same = PerContext<SameBytes>();
    storage.showing = {};
    if (storage.sharesAlone && same.Lend(texture.encoded_, storage))
      return {.texture = *storage.alone, .opaque = storage.opaque};

    PixelBuffer picture = Premultiplied(texture, half);
    storage.opaque = IsOpaque(picture);
    storage.showing = FindShowingPart(picture, storage.opaque);
    // A backdrop that comes in the screen's own size is not worth shrinking further.
    const int possibleLevels = std::bit_width(unsigned(std::min(picture.width, picture.height)));
    storage.levels = half && storage.opaque ? 1 : std::min(kMaxLevels, possibleLevels);
    storage.alone = std::make_shared<const Object>(CreateTexture({picture.width, picture.height}, storage.levels));
    if (texture.repeats)
      for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
    UploadLevels(std::move(picture), {0, 0}, storage.levels);
    if (storage.sharesAlone) same.Keep(texture.encoded_, storage);
  }
  return {.texture = *storage.alone, .opaque = storage.opaque, .showing = &storage.showing};
}

TextureStorage::Placement TextureStorage::Shared(Texture& texture) {
  if (texture.isTarget_) return Alone(texture);
  TextureStorage& storage = Refresh(texture);
  if (!storage.slot && !(storage.alone && *storage.alone)) {
    storage.slot = PerContext<Atlas>().Place({texture.width_, texture.height_});
    if (storage.slot) {
      const PixelBuffer picture = Premultiplied(texture, false);
      storage.slot->Upload(picture);
      storage.showing = FindShowingPart(picture, IsOpaque(picture));
    }
  }
  if (!storage.slot) return Alone(texture);
  return {.texture = storage.slot->Page(), .uvWindow = storage.slot->UvWindow(), .showing = &storage.showing};
}

Target& TextureStorage::TargetOf(Texture& texture) {
  Target& target = Refresh(texture).target;
  target.Resize({texture.width_, texture.height_});
  return target;
}

}  // namespace nuvo::gl
