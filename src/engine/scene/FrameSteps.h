#pragma once

#include <cstdint>
#include <random>

namespace nuvo {

/// The real time that each frame covers, as a machine gives it: a fixed step, or the uneven steps of a slow machine.
/// A virtual clock runs on it, so that tests show that nothing depends on the frame step.
class FrameSteps {
 public:
  static constexpr double kLongest = 1;

  /// Frames of exactly that many seconds.
  explicit FrameSteps(double seconds);
  /// Mostly 1/60 to 1/4 s, now and then a hitch of a second; the same seed gives the same steps.
  static FrameSteps Irregular(uint32_t seed);

  /// The step of the next frame, which Take then gives.
  double Next() const { return next_; }
  double Take();
  /// Whether `elapsed` is `seconds` to the nearest frame, so that one more frame would overshoot by more.
  bool Reaches(double elapsed, double seconds) const { return seconds - elapsed < next_ / 2; }

 private:
  FrameSteps(double seconds, bool irregular, uint32_t seed);
  double Draw();

  bool irregular_;
  std::mt19937 dice_;
  double next_;
};

}  // namespace nuvo
