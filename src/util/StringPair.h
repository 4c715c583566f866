#pragma once

#include <string>

#include "engine/core/Describe.h"

namespace nuvo {

/// A pair of texts that content can set. Code uses std::pair and std::tuple.
struct StringPair {
  std::string First, Second;
};
NUVO_RECORD(StringPair, First, Second)

}  // namespace nuvo
