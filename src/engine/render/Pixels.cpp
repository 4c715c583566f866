/*
 * Measures, decodes, encodes and reshapes pictures held in memory. Picture files run from the top
 * row while a PixelBuffer starts at the bottom, so DecodePicture and EncodePng each turn the rows
 * over. Nothing in a buffer marks whether its alpha is straight or premultiplied: the file
 * functions deal in straight alpha and Halve wants it premultiplied, so callers must keep track
 * and convert only once.
 */
#include "engine/render/Pixels.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

namespace nuvo {
namespace {

static_assert(sizeof(Color32) == 4);

const stbi_uc* Bytes(std::string_view file) { return reinterpret_cast<const stbi_uc*>(file.data()); }

/// Sums two channels at a time, each in its half of a word.
Color32 Average(Color32 a, Color32 b, Color32 c, Color32 d) {
  // Each half has room for its sum, at most 4 * 255 + 2 = 1022. The 2 rounds to the nearest, and
  // the last mask drops the bits that the shift brings down from the upper half.
  constexpr uint32_t kEven = 0x00ff00ff, kRounding = 0x00020002;
  uint32_t even = kRounding, odd = kRounding;
  for (const Color32 pixel : {a, b, c, d}) {
    even += std::bit_cast<uint32_t>(pixel) & kEven;
    odd += std::bit_cast<uint32_t>(pixel) >> 8 & kEven;
  }
  return std::bit_cast<Color32>((even >> 2 & kEven) | (odd >> 2 & kEven) << 8);
}

}  // namespace

PixelRect Intersection(PixelRect a, PixelRect b) {
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::max(0, std::min(a.x + a.width, b.x + b.width) - x),
          std::max(0, std::min(a.y + a.height, b.y + b.height) - y)};
}

PixelRect Union(PixelRect a, PixelRect b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

std::optional<IVec2> MeasurePicture(std::string_view file) {
  const std::optional<IVec2> size = ReadPictureSize(file);
  if (!size || std::min(size->x, size->y) < 1 || std::max(size->x, size->y) > kLargestPictureSide) return std::nullopt;
  return size;
}

std::optional<IVec2> ReadPictureSize(std::string_view start) {
  IVec2 size;
  if (!stbi_info_from_memory(Bytes(start), int(start.size()), &size.x, &size.y, nullptr)) return std::nullopt;
  return size;
}

std::optional<PixelBuffer> DecodePicture(std::string_view file) {
  // The header is checked first, so that one claiming a huge size fails before any pixels are
  // allocated.
  if (!MeasurePicture(file)) return std::nullopt;
  PixelBuffer picture;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(Bytes(file), int(file.size()), &picture.width, &picture.height, nullptr, 4),
      stbi_image_free);
  if (!decoded) return std::nullopt;
  const auto* rows = reinterpret_cast<const Color32*>(decoded.get());
  const size_t width = picture.width;
  picture.pixels.reserve(width * picture.height);
  for (size_t y = picture.height; y-- > 0;)
    picture.pixels.insert(picture.pixels.end(), rows + y * width, rows + (y + 1) * width);
  return picture;
}

std::string EncodePng(const PixelBuffer& picture) {
  std::string file;
  if (picture.pixels.empty()) return file;
  auto append = [](void* out, void* bytes, int count) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
  };
  // The writer walks back through memory: with three rows of 10 pixels it starts at pixel 20 and
  // steps back 40 bytes a row.
  const Color32* topRow = &picture.pixels[size_t(picture.height - 1) * picture.width];
  stbi_write_png_to_func(append, &file, picture.width, picture.height, 4, topRow, -4 * picture.width);
  return file;
}

void Premultiply(PixelBuffer& picture) {
  for (Color32& pixel : picture.pixels) {
    if (pixel.a == 255) continue;
    // The 127 rounds to the nearest: 201 at an alpha of 100 gives 20227 / 255 = 79, where plain
    // division would give 78.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = uint8_t((*channel * pixel.a + 127) / 255);
  }
}

void Unpremultiply(PixelBuffer& picture) {
  for (Color32& pixel : picture.pixels) {
    // Alpha 0 holds no colour to bring back and would divide by zero. Below, 79 at an alpha of 100
    // comes back as 201, and a channel above its alpha is held at 255.
    if (pixel.a == 255 || pixel.a == 0) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
      *channel = uint8_t(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
  }
}

Rect CentredCrop(Vec2 picture, Vec2 frame) {
  if (picture.x <= 0 || picture.y <= 0 || frame.x <= 0 || frame.y <= 0) return {0, 0, 1, 1};
  const float pictureAspect = picture.x / picture.y, frameAspect = frame.x / frame.y;
  if (pictureAspect > frameAspect) {
    // A 1600 x 900 picture in a square frame keeps 0.5625 of its width, starting at 0.21875.
    const float width = frameAspect / pictureAspect;
    return {(1 - width) / 2, 0, width, 1};
  }
  const float height = pictureAspect / frameAspect;
  return {0, (1 - height) / 2, 1, height};
}

PixelBuffer Crop(const PixelBuffer& picture, PixelRect area) {
  PixelBuffer part{area.width, area.height};
  part.pixels.reserve(size_t(area.width) * area.height);
  // These count the columns past either side. For a picture 10 wide, an area 5 wide from -3 takes
  // 3 copies of the first pixel and 2 real ones; one from 12 takes 5 copies of the last. The
  // picture must not be empty, as its edge pixels are read for every row.
  const int before = std::clamp(-area.x, 0, area.width);
  const int after = std::clamp(area.x + area.width - picture.width, 0, area.width);
  const int first = std::clamp(area.x, 0, picture.width), inside = area.width - before - after;
  for (int y = area.y; y < area.y + area.height; ++y) {
    const Color32* row = &picture.pixels[size_t(std::clamp(y, 0, picture.height - 1)) * picture.width];
    part.pixels.insert(part.pixels.end(), before, row[0]);
    part.pixels.insert(part.pixels.end(), row + first, row + first + inside);
    part.pixels.insert(part.pixels.end(), after, row[picture.width - 1]);
  }
  return part;
}

PixelBuffer Halve(const PixelBuffer& picture) {
  PixelBuffer half{std::max(1, picture.width / 2), std::max(1, picture.height / 2)};
  half.pixels.resize(size_t(half.width) * half.height);
  // A picture one pixel wide or high averages that pixel with itself instead of reading past the
  // end. An odd last column or row is left out: 5 wide becomes 2, from columns 0 to 3.
  const size_t right = picture.width > 1 ? 1 : 0, up = picture.height > 1 ? picture.width : 0;
  Color32* out = half.pixels.data();
  for (size_t y = 0; y < size_t(half.height); ++y) {
    const Color32* in = &picture.pixels[2 * y * picture.width];
    for (int x = 0; x < half.width; ++x, in += 2) *out++ = Average(in[0], in[right], in[up], in[up + right]);
  }
  return half;
}

Coverage MeasureCoverage(const PixelBuffer& picture, int cells, int reach) {
  Coverage coverage{cells, std::vector<bool>(size_t(cells) * cells)};
  // Neighbouring cells share their edges, so no pixel falls between them: 10 pixels in 3 cells
  // split at 0, 3, 6 and 10.
  auto edge = [cells](int cell, int size) { return int(int64_t(cell) * size / cells); };
  // For each row of pixels, whether each column of cells with the reach around it holds any alpha, from the count of
  // such pixels before each; then each cell, from its rows with the reach around them.
  std::vector<uint8_t> rows(size_t(picture.height) * cells);
  std::vector<int> before(size_t(picture.width) + 1);
  for (int y = 0; y < picture.height; ++y) {
    // Each entry counts the pixels with alpha to the left of its column, so a stretch is tested
    // with one comparison, however long the reach.
    for (int x = 0; x < picture.width; ++x) before[size_t(x) + 1] = before[size_t(x)] + (picture.At(x, y).a != 0);
    for (int column = 0; column < cells; ++column) {
      const int left = std::max(0, edge(column, picture.width) - reach);
      const int right = std::min(picture.width, edge(column + 1, picture.width) + reach);
      rows[size_t(y) * cells + column] = before[size_t(right)] > before[size_t(left)];
    }
  }
  for (int row = 0; row < cells; ++row) {
    const int bottom = std::max(0, edge(row, picture.height) - reach);
    const int top = std::min(picture.height, edge(row + 1, picture.height) + reach);
    for (int column = 0; column < cells; ++column) {
      bool shows = false;
      for (int y = bottom; y < top && !shows; ++y) shows = rows[size_t(y) * cells + column];
      coverage.shows[size_t(row) * cells + column] = shows;
      coverage.empty += !shows;
    }
  }
  return coverage;
}

}  // namespace nuvo
