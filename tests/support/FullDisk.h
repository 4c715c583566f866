#pragma once

#include <sys/resource.h>

#include "engine/platform/Desktop.h"

namespace nuvo {

/// Makes every write past a few bytes fail, as on a full disk, for as long as it lives.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 4) {
    SurviveFailedWrites();
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit tiny{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before_{};
};

}  // namespace nuvo
