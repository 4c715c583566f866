#include "engine/scene/FrameSteps.h"

#include <cmath>

namespace nuvo {

namespace {

constexpr double kShortest = 1.0 / 60, kLongestUsual = 1.0 / 4, kHitchChance = 0.02;

}  // namespace

FrameSteps::FrameSteps(double seconds) : FrameSteps(seconds, false, 0) {}

FrameSteps::FrameSteps(double seconds, bool irregular, uint32_t seed)
    : irregular_(irregular), dice_(seed), next_(seconds) {
  if (irregular_) next_ = Draw();
}

FrameSteps FrameSteps::Irregular(uint32_t seed) { return FrameSteps(0, true, seed); }

double FrameSteps::Take() {
  const double taken = next_;
  if (irregular_) next_ = Draw();
  return taken;
}

/// Even over the logarithm, so that frames near 1/60 s are as common as frames near 1/4 s.
double FrameSteps::Draw() {
  if (std::bernoulli_distribution(kHitchChance)(dice_)) return kLongest;
  return std::exp(std::uniform_real_distribution(std::log(kShortest), std::log(kLongestUsual))(dice_));
}

}  // namespace nuvo
