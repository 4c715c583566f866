/*
 * Stores callbacks by phase in one shared Service, and RunPhases walks the phases in enum order.
 * Kept objects wait in the same place until ReleaseKept.
 */
#include "engine/core/Frame.h"

#include <array>
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace nuvo::Frame {
namespace {

struct PhaseSteps {
  std::deque<std::function<void()>> every;  // A deque, because a step may add another.
  std::vector<std::function<void()>> once;
};

struct Steps {
  std::array<PhaseSteps, size_t(Phase::Destruction) + 1> phases;
  std::vector<std::shared_ptr<const void>> kept;

  ~Steps() { Release(); }
  // Swaps the list out before destroying it, so a destructor may call KeepUntilEnd; the loop
  // repeats until nothing is left.
  void Release() {
    while (!kept.empty()) std::exchange(kept, {});
  }
};

}  // namespace

void Every(Phase phase, std::function<void()> step) {
  Service<Steps>().phases[size_t(phase)].every.push_back(std::move(step));
}

void Once(Phase phase, std::function<void()> step) {
  Service<Steps>().phases[size_t(phase)].once.push_back(std::move(step));
}

void KeepUntilEnd(std::shared_ptr<const void> object) { Service<Steps>().kept.push_back(std::move(object)); }

void RunPhases() {
  Steps& steps = Service<Steps>();
  for (PhaseSteps& phase : steps.phases) {
    // The list is emptied first: a Once for this same phase, made by a running step, waits for the
    // next call.
    for (const auto& step : std::exchange(phase.once, {})) Guarded("a frame step", step);
    for (size_t i = 0; i < phase.every.size(); ++i) Guarded("a frame step", phase.every[i]);
  }
}

void ReleaseKept() { Service<Steps>().Release(); }

}  // namespace nuvo::Frame
