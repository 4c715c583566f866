#pragma once

#include <span>
#include <string>
#include <vector>

#include "tools/bake/Job.h"

namespace nuvo::bake {

struct BakeOptions {
  /// The folder that holds content/ and tools/bake/.
  fs::path project;
  /// The folder to fill. What was baked from what is kept beside it, in `<baked>.manifest`.
  fs::path baked;
  unsigned threads = 1;
};

/// Runs the steps in order and each step's outdated jobs in parallel. A failed job stops no other, and is tried
/// again next time. Returns the errors, each beginning with the job's name.
std::vector<std::string> Bake(std::span<const Step> steps, const BakeOptions& options);

}  // namespace nuvo::bake
