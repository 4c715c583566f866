#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace nuvo {

/// Whole pixels, counted from the bottom left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

PixelRect Intersection(PixelRect a, PixelRect b);
/// The smallest rectangle around both; an empty one does not count.
PixelRect Union(PixelRect a, PixelRect b);

/// A picture in memory, row by row from the bottom.
struct PixelBuffer {
  int width = 0, height = 0;
  std::vector<Color32> pixels;

  Color32 At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

/// Which cells of a grid laid over a picture show anything. A cell is empty when no pixel within `reach` of it has
/// any alpha, so that a filtered read of the largest level anywhere in it is wholly transparent.
struct Coverage {
  int cells = 0;            ///< Along each side; 0 when it is not known.
  std::vector<bool> shows;  ///< Row by row from the bottom.
  int empty = 0;            ///< How many cells show nothing.

  bool Shows(int x, int y) const { return shows[size_t(y) * cells + x]; }
};
Coverage MeasureCoverage(const PixelBuffer& picture, int cells, int reach);

/// The largest side that every driver we run on takes; it also bounds what a damaged header can ask for.
inline constexpr int kLargestPictureSide = 8192;

/// The size of a PNG or JPEG file from its first bytes; nothing if it is neither, or larger than kLargestPictureSide.
std::optional<IVec2> MeasurePicture(std::string_view file);
/// The size that the first bytes of a PNG or JPEG file give, however large; nothing if they give none.
std::optional<IVec2> ReadPictureSize(std::string_view start);
/// The pixels of a PNG or JPEG file, with straight alpha; nothing if it is damaged.
std::optional<PixelBuffer> DecodePicture(std::string_view file);
/// The bytes of a PNG file of pixels with straight alpha.
std::string EncodePng(const PixelBuffer& picture);

void Premultiply(PixelBuffer& picture);
void Unpremultiply(PixelBuffer& picture);
/// A copy of an area. Where the area reaches past the picture, the edge is repeated.
PixelBuffer Crop(const PixelBuffer& picture, PixelRect area);
/// The window of a picture, in its texture coordinates, that fills a frame without stretching: the largest one with the
/// frame's proportions, centred. The whole picture when either size is empty.
Rect CentredCrop(Vec2 picture, Vec2 frame);
/// The picture at half its size, rounded down but at least one pixel. Right for premultiplied pixels.
PixelBuffer Halve(const PixelBuffer& picture);

}  // namespace nuvo
