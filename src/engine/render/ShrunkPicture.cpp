#include "engine/render/ShrunkPicture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/render/PictureRows.h"

namespace nuvo {
namespace {

/// Sums the premultiplied pixels of each block that the halvings merge into one.
class ShrinkingSum final : public PictureRows {
 public:
  explicit ShrinkingSum(int longestSide) : longestSide_(std::max(1, longestSide)) {}

  bool Begin(IVec2 size) override {
    height_ = size.y;
    shrunk_ = size;
    while (std::max(shrunk_.x, shrunk_.y) >= 2 * longestSide_) {
      // A side of one pixel is averaged with itself, which leaves it as it is.
      for (const int side : {0, 1}) {
        if (shrunk_[side] == 1) continue;
        ++shift_[side];
        shrunk_[side] /= 2;
      }
    }
    sums_.assign(size_t(shrunk_.x) * shrunk_.y, {});
    return true;
  }

  void Row(int fromTop, const Color32* pixels, int count, int first, int step) override {
    // Rows count from the bottom, so a side's odd row out is the top one.
    const int y = height_ - 1 - fromTop;
    if (y >= shrunk_.y << shift_.y) return;
    Sum* sums = &sums_[size_t(y >> shift_.y) * shrunk_.x];
    const int columns = std::min(count, ((shrunk_.x << shift_.x) - first + step - 1) / step);
    for (int i = 0; i < columns; ++i) {
      const Color32 pixel = pixels[i];
      Sum& sum = sums[(first + i * step) >> shift_.x];
      const auto premultiplied = [&](uint8_t channel) {
        return pixel.a == 255 ? channel : uint32_t((channel * pixel.a + 127) / 255);
      };
      sum[0] += premultiplied(pixel.r);
      sum[1] += premultiplied(pixel.g);
      sum[2] += premultiplied(pixel.b);
      sum[3] += pixel.a;
    }
  }

  PixelBuffer Mean() const {
    PixelBuffer picture{shrunk_.x, shrunk_.y};
    picture.pixels.reserve(sums_.size());
    const int shift = shift_.x + shift_.y;
    const auto mean = [shift](uint64_t sum) { return uint8_t((sum + (uint64_t(1) << shift >> 1)) >> shift); };
    for (const Sum& sum : sums_) picture.pixels.push_back({mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])});
    return picture;
  }

 private:
  /// Red, green, blue and alpha; a block of the largest picture would overflow 32 bits.
  using Sum = std::array<uint64_t, 4>;

  int longestSide_;
  int height_ = 0;
  IVec2 shrunk_;
  /// Each side's halvings: a block is 1 << shift pixels along it.
  IVec2 shift_{0, 0};
  std::vector<Sum> sums_;
};

}  // namespace

std::optional<PixelBuffer> ReadShrunkPicture(const std::filesystem::path& file, int longestSide) {
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  char start[8] = {};
  if (!in || std::fread(start, 1, sizeof start, in.get()) != sizeof start) return std::nullopt;
  std::rewind(in.get());
  const std::string_view kind(start, sizeof start);
  ShrinkingSum shrinking(longestSide);
  bool read = false;
  if (kind.starts_with("\x89PNG\r\n\x1a\n")) read = ReadPngRows(in.get(), shrinking);
  if (kind.starts_with("\xff\xd8\xff")) read = ReadJpegRows(in.get(), shrinking);
  if (!read) return std::nullopt;
  return shrinking.Mean();
}

}  // namespace nuvo
