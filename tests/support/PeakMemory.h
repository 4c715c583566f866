#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace nuvo {

/// The most that this process has held at once since the last call, in bytes. It counts what was held, not how long
/// anything took, so a loaded machine does not change it.
inline uintmax_t PeakSinceLast() {
  std::ifstream status("/proc/self/status");
  uintmax_t peak = 0;
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) peak = std::stoull(line.substr(6)) << 10;
  std::ofstream("/proc/self/clear_refs") << "5";
  return peak;
}

}  // namespace nuvo
