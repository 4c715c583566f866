/*
 * Stacks clean-ups until the engine ends, then empties the stack.
 */
#include "engine/core/Service.h"

#include <vector>

namespace nuvo {
namespace {
std::vector<std::function<void()>> cleanUps;
}

void AtEngineEnd(std::function<void()> cleanUp) { cleanUps.push_back(std::move(cleanUp)); }

void EndServices() {
  while (!cleanUps.empty()) {
    // Taken off the list before it runs, so a clean-up may add another, which then runs next.
    auto cleanUp = std::move(cleanUps.back());
    cleanUps.pop_back();
    cleanUp();
  }
}

}  // namespace nuvo
