#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/Clip.h"

namespace nuvo::ClipOverrideExtensions {

struct ClipPair {
  std::shared_ptr<Clip> base, replacement;
};

/// The pairs that really replace their clip.
inline std::vector<ClipPair> GetActivePairs(std::vector<ClipPair> pairs) {
  std::erase_if(pairs, [](const ClipPair& pair) { return !pair.replacement || pair.replacement == pair.base; });
  return pairs;
}

/// A line for each pair.
inline std::string GetDump(const std::vector<ClipPair>& pairs) {
  const auto nameOf = [](const std::shared_ptr<Clip>& clip) { return clip ? clip->name : "null"; };
  std::string dump;
  for (const ClipPair& pair : pairs) dump += nameOf(pair.base) + " => " + nameOf(pair.replacement) + "\n";
  return dump;
}

}  // namespace nuvo::ClipOverrideExtensions
