#pragma once

#include <vector>

#include "tools/bake/Job.h"

namespace nuvo::bake {

/// Every step, in the order they run.
std::vector<Step> Steps();

}  // namespace nuvo::bake
