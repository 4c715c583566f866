#pragma once

#include <cstdio>

#include "engine/core/Math.h"

namespace nuvo {

/// What a picture's reader hands on as it reads: the picture's size, then its rows, with straight alpha.
class PictureRows {
 public:
  virtual ~PictureRows() = default;

  /// Answers whether to read the rows.
  virtual bool Begin(IVec2 size) = 0;
  /// `count` pixels of the row `fromTop`, for the columns `first`, `first + step` and so on. An interlaced PNG gives
  /// each row in parts, and the rows out of order.
  virtual void Row(int fromTop, const Color32* pixels, int count, int first, int step) = 0;
};

/// Read a file from its start, holding no more than a row of it. Each answers false for a damaged file, or one larger
/// than kLargestPictureSide, even after handing on some rows.
bool ReadPngRows(std::FILE* file, PictureRows& rows);
bool ReadJpegRows(std::FILE* file, PictureRows& rows);

}  // namespace nuvo
