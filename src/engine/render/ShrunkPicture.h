#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Pixels.h"

namespace nuvo {

/// Which pixels of a picture make its small copy: each block of `block` pixels of `used`, counted from the bottom
/// left, becomes one pixel, the mean of those it stands for. The rest of the picture is left out.
struct Shrinking {
  PixelRect used;
  IVec2 block{1, 1};

  IVec2 Size() const { return {used.width / block.x, used.height / block.y}; }
};

/// How far a picture is made small, whatever its size.
class ShrinkTo {
 public:
  /// A thumbnail: halved until its longer side is less than twice `longestSide`, as Halve halves (each side rounded
  /// down but at least one pixel, so that an odd side leaves out its top row or its right column).
  static ShrinkTo Fit(int longestSide);
  /// A picture that fills a frame of `shown` pixels without stretching: only the part that shows (CentredCrop), made
  /// smaller by the largest whole factor that leaves it at least the frame's size.
  static ShrinkTo Cover(IVec2 shown);

  Shrinking For(IVec2 size) const;

 private:
  int longestSide_ = 0;
  IVec2 shown_{0, 0};
};

/// A PNG or JPEG file made small, premultiplied. The file is read a row at a time and only the result is held (and
/// sums as many as its pixels), however large the picture. Nothing for a file that is damaged, neither PNG nor JPEG,
/// or larger than kLargestPictureSide.
std::optional<PixelBuffer> ReadShrunkPicture(const std::filesystem::path& file, ShrinkTo shrink);

}  // namespace nuvo
