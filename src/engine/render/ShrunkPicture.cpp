#include "engine/render/ShrunkPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <variant>

#include "engine/render/PictureRows.h"

namespace nuvo {
namespace {

/// Sums the premultiplied pixels of each block that becomes one pixel.
class ShrinkingSum final : public PictureRows {
 public:
  explicit ShrinkingSum(ShrinkTo shrink) : shrink_(shrink) {}

  bool Begin(IVec2 size) override {
    height_ = size.y;
    plan_ = shrink_.For(size);
    shrunk_ = plan_.Size();
    if (shrunk_.x < 1 || shrunk_.y < 1) return false;
    blockOfColumn_.assign(size_t(size.x), -1);
    for (int x = 0; x < shrunk_.x * plan_.block.x; ++x) blockOfColumn_[plan_.used.x + x] = x / plan_.block.x;
    // Every sum is held at once, as an interlaced PNG gives its rows out of order: in 16 bits a channel where a block
    // is small enough (a picture shown at the screen's size), else in 64 (a thumbnail, whose blocks are few).
    const size_t count = size_t(shrunk_.x) * shrunk_.y;
    if (uint64_t(255) * plan_.block.x * plan_.block.y <= std::numeric_limits<uint16_t>::max()) {
      sums_.emplace<Sums<uint16_t>>(count);
    } else {
      sums_.emplace<Sums<uint64_t>>(count);
    }
    return true;
  }

  void Row(int fromTop, const Color32* pixels, int count, int first, int step) override {
    // Rows count from the bottom.
    const int y = height_ - 1 - fromTop - plan_.used.y;
    if (y < 0 || y >= shrunk_.y * plan_.block.y) return;
    std::visit([&](auto& sums) { Add(&sums[size_t(y / plan_.block.y) * shrunk_.x], pixels, count, first, step); },
               sums_);
  }

  PixelBuffer Mean() const {
    PixelBuffer picture{shrunk_.x, shrunk_.y};
    picture.pixels.reserve(size_t(shrunk_.x) * shrunk_.y);
    const uint64_t pixels = uint64_t(plan_.block.x) * plan_.block.y;
    const auto mean = [pixels](uint64_t sum) { return uint8_t((sum + pixels / 2) / pixels); };
    std::visit(
        [&](const auto& sums) {
          for (const auto& sum : sums)
            picture.pixels.push_back({mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])});
        },
        sums_);
    return picture;
  }

 private:
  /// Red, green, blue and alpha.
  template <class Channel>
  using Sums = std::vector<std::array<Channel, 4>>;

  template <class Channel>
  void Add(std::array<Channel, 4>* sums, const Color32* pixels, int count, int first, int step) const {
    for (int i = 0; i < count; ++i) {
      const int block = blockOfColumn_[size_t(first + i * step)];
      if (block < 0) continue;
      const Color32 pixel = pixels[i];
      std::array<Channel, 4>& sum = sums[block];
      const auto premultiplied = [&](uint8_t channel) {
        return pixel.a == 255 ? channel : Channel((channel * pixel.a + 127) / 255);
      };
      sum[0] += premultiplied(pixel.r);
      sum[1] += premultiplied(pixel.g);
      sum[2] += premultiplied(pixel.b);
      sum[3] += pixel.a;
    }
  }

  ShrinkTo shrink_;
  int height_ = 0;
  Shrinking plan_;
  IVec2 shrunk_{0, 0};
  /// The block along a row that each column of the picture adds to; -1 for a column that is left out.
  std::vector<int> blockOfColumn_;
  std::variant<Sums<uint16_t>, Sums<uint64_t>> sums_;
};

}  // namespace

ShrinkTo ShrinkTo::Fit(int longestSide) {
  ShrinkTo shrink;
  shrink.longestSide_ = std::max(1, longestSide);
  return shrink;
}

ShrinkTo ShrinkTo::Cover(IVec2 shown) {
  ShrinkTo shrink;
  shrink.shown_ = {std::max(1, shown.x), std::max(1, shown.y)};
  return shrink;
}

Shrinking ShrinkTo::For(IVec2 size) const {
  if (longestSide_ > 0) {
    IVec2 shrunk = size, shift{0, 0};
    while (std::max(shrunk.x, shrunk.y) >= 2 * longestSide_) {
      // A side of one pixel is averaged with itself, which leaves it as it is.
      for (const int side : {0, 1}) {
        if (shrunk[side] == 1) continue;
        ++shift[side];
        shrunk[side] /= 2;
      }
    }
    return {{0, 0, shrunk.x << shift.x, shrunk.y << shift.y}, {1 << shift.x, 1 << shift.y}};
  }
  const Rect shows = CentredCrop(Vec2(size), Vec2(shown_));
  const IVec2 part{std::clamp(int(std::lround(shows.width * float(size.x))), 1, size.x),
                   std::clamp(int(std::lround(shows.height * float(size.y))), 1, size.y)};
  const int factor = std::max(1, std::min(part.x / shown_.x, part.y / shown_.y));
  const IVec2 kept{part.x / factor * factor, part.y / factor * factor};
  return {{(size.x - kept.x) / 2, (size.y - kept.y) / 2, kept.x, kept.y}, {factor, factor}};
}

std::optional<PixelBuffer> ReadShrunkPicture(const std::filesystem::path& file, ShrinkTo shrink) {
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  char start[8] = {};
  if (!in || std::fread(start, 1, sizeof start, in.get()) != sizeof start) return std::nullopt;
  std::rewind(in.get());
  const std::string_view kind(start, sizeof start);
  ShrinkingSum shrinking(shrink);
  bool read = false;
  if (kind.starts_with("\x89PNG\r\n\x1a\n")) read = ReadPngRows(in.get(), shrinking);
  if (kind.starts_with("\xff\xd8\xff")) read = ReadJpegRows(in.get(), shrinking);
  if (!read) return std::nullopt;
  return shrinking.Mean();
}

}  // namespace nuvo
