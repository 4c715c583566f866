#pragma once

#include <cmath>
#include <numeric>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace nuvo {

/// Measures the one-way latency to a peer, in seconds, from round trips.
class LatencyData {
 public:
  static constexpr size_t NUM_OF_SAMPLES = 10;

  void StartSample() { lastTime_ = Time::Exact(); }
  void EndSample() { samples_.push_back(float(Time::Exact() - lastTime_) / 2); }
  bool IsFinished() const { return samples_.size() == NUM_OF_SAMPLES; }
  void Reset() { samples_.clear(); }

  /// Drops the outliers and averages the rest. With none left, it is the average of all; with no sample, 0.
  float CalcLatency() {
    constexpr float kLargestDeviation = 0.35f;
    const float average = CalcAverage();
    std::erase_if(samples_, [&](float sample) { return std::abs(sample - average) > kLargestDeviation * average; });
    return samples_.empty() ? average : CalcAverage();
  }

 private:
  float CalcAverage() const {
    Log::Info(" CalcAverage ");
    return samples_.empty() ? 0 : std::accumulate(samples_.begin(), samples_.end(), 0.0f) / samples_.size();
  }

  std::vector<float> samples_;
  double lastTime_ = 0;
};

}  // namespace nuvo
