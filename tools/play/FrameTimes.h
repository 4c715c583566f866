#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace nuvo::play {

/// How long frames really took.
class FrameTimes {
 public:
  void Add(std::chrono::duration<double, std::milli> time) { milliseconds_.push_back(time.count()); }
  /// "frames N median X p99 Y worst Z memory M", in ms and MB, of the frames since the last report.
  std::string TakeReport();

 private:
  std::vector<double> milliseconds_;
};

}  // namespace nuvo::play
