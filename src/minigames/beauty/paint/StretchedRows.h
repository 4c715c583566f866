#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace nuvo {

/// Reads a picture that is stretched over a dab, a row at a time, taking the nearest texel.
template <class Texel>
class StretchedRows {
 public:
  /// `start` is the texel coordinate under the dab's first pixel, `step` what each further pixel adds.
  StretchedRows(std::span<const Texel> texels, int width, Vec2 start, Vec2 step, int columns);

  /// Valid until the next call.
  const Texel* Row(int row);

 private:
  /// A row that cannot be read in place, or just might be.
  [[gnu::noinline]] const Texel* Gather(int sourceRow);

  std::span<const Texel> texels_;
  int width_;
  Vec2 start_, step_;
  int columns_;
  /// The column under the first pixel when each row can be read where it lies, one texel a pixel; else -1.
  int inPlaceColumn_;
  /// Only made when a row cannot be read in place.
  std::vector<Texel> gathered_;
  int gatheredRow_ = -1;

  /// Below this, a float holds every half exactly.
  static constexpr float kExactHalves = 1 << 23;
};

template <class Texel>
inline StretchedRows<Texel>::StretchedRows(std::span<const Texel> texels, int width, Vec2 start, Vec2 step, int columns)
    : texels_(texels),
      width_(width),
      start_(start),
      step_(step),
      columns_(columns),
      inPlaceColumn_(step.x == 1 && start.x >= 0 && start.x - float(int(start.x)) == 0.5f ? int(start.x) : -1) {}

template <class Texel>
inline const Texel* StretchedRows<Texel>::Row(int row) {
  const int sourceRow = int(start_.y + step_.y * float(row));
  if (sourceRow == gatheredRow_) return gathered_.data();
  if (inPlaceColumn_ >= 0) {
    // What the sums below find, without them: they are exact in this range.
    const int64_t first = int64_t(width_) * sourceRow + inPlaceColumn_, end = first + columns_;
    if (end < int64_t(kExactHalves) && size_t(end) < texels_.size()) return &texels_[size_t(first)];
  }
  return Gather(sourceRow);
}

template <class Texel>
const Texel* StretchedRows<Texel>::Gather(int sourceRow) {
  float at = float(width_ * sourceRow) + start_.x;
  const float end = at + float(columns_);
  if (step_.x == 1 && end < kExactHalves && size_t(end) < texels_.size() && at - float(int(at)) == 0.5f)
    return &texels_[size_t(at)];

  // The sum's rounding adds up along the row, and in the last row it can run past the picture's end.
  const int last = int(texels_.size()) - 1;
  const float step = step_.x;
  const Texel* texels = texels_.data();
  gathered_.resize(size_t(columns_));
  for (Texel& texel : gathered_) {
    texel = texels[std::min(int(at), last)];
    at += step;
  }
  gatheredRow_ = sourceRow;
  return gathered_.data();
}

}  // namespace nuvo
