#pragma once

#include <cstdint>

#include "engine/core/Time.h"

namespace nuvo {

/// What has passed since it was made.
class Stopwatch {
 public:
  float RealSeconds() const { return Time::Real() - real_; }
  float GameSeconds() const { return Time::Now() - game_; }
  int64_t Frames() const { return Time::FrameCount() - frame_; }

 private:
  float real_ = Time::Real(), game_ = Time::Now();
  int64_t frame_ = Time::FrameCount();
};

}  // namespace nuvo
