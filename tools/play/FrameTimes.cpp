/*
 * Collects frame durations and, when a report is taken, empties the list and sums it up beside the
 * process's resident memory, read from /proc.
 */
#include "tools/play/FrameTimes.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace nuvo::play {

namespace {

double ResidentMegabytes() {
  double mapped = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> mapped >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

std::string FrameTimes::TakeReport() {
  std::vector<double> times = std::exchange(milliseconds_, {});
  std::ranges::sort(times);
  // In sorted times the index is the rank: of 200 times p99 is times[198], and 100 percent would
  // be index 200, so it is held at 199.
  const auto percentile = [&](std::size_t percent) {
    return times.empty() ? 0 : times[std::min(times.size() * percent / 100, times.size() - 1)];
  };
  return fmt::format("frames {} median {:.2f} p99 {:.2f} worst {:.2f} memory {:.0f}", times.size(), percentile(50),
                     percentile(99), percentile(100), ResidentMegabytes());
}

}  // namespace nuvo::play
