#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace nuvo {

/// The points that something moving went through since it was last seen, so that what it passed over between two
/// frames is met as it is at any frame step: a quick hand on a slow machine crosses a spot between two frames.
template <class Point>
class Way {
 public:
  /// Points at most `spacing` apart.
  explicit Way(float spacing) : spacing_(spacing) {}

  /// From where it was last seen to `now`, without the first and with `now`; only `now` when it is new.
  std::vector<Point> To(Point now) {
    const Point from = last_.value_or(now);
    last_ = now;
    const int steps = std::max(1, int(std::ceil(glm::distance(from, now) / spacing_)));
    std::vector<Point> way;
    for (int step = 1; step <= steps; ++step) way.push_back(Lerp(from, now, float(step) / float(steps)));
    return way;
  }
  /// The next point is new.
  void Forget() { last_.reset(); }

 private:
  float spacing_;
  std::optional<Point> last_;
};

}  // namespace nuvo
