#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Service.h"

namespace nuvo::Time {
namespace {

/// After a stall the game goes on from where it was rather than jumping.
constexpr double kLongestFrame = 1.0 / 3;
constexpr double kVirtualCreep = 1e-6;

struct Clock {
  std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
  double now = 0, delta = 0, unscaledNow = 0, unscaledDelta = 0, virtualReal = 0;
  float scale = 1;
  int64_t frames = 0;
  bool isVirtual = false;
};

}  // namespace

float Now() { return Exact(); }
double Exact() { return Service<Clock>().now; }
float Delta() { return Service<Clock>().delta; }
float UnscaledNow() { return ExactUnscaled(); }
double ExactUnscaled() { return Service<Clock>().unscaledNow; }
float UnscaledDelta() { return Service<Clock>().unscaledDelta; }
float Real() { return ExactReal(); }
int64_t FrameCount() { return Service<Clock>().frames; }
void SetScale(float scale) { Service<Clock>().scale = std::max(scale, 0.f); }
float Scale() { return Service<Clock>().scale; }
bool IsVirtual() { return Service<Clock>().isVirtual; }
void UseVirtualClock() { Service<Clock>().isVirtual = true; }

double ExactReal() {
  Clock& clock = Service<Clock>();
  if (clock.isVirtual) return clock.virtualReal += kVirtualCreep;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - clock.began).count();
}

void BeginFrame(double realSeconds) {
  Clock& clock = Service<Clock>();
  ++clock.frames;
  clock.unscaledDelta = realSeconds;
  clock.unscaledNow += realSeconds;
  clock.virtualReal = std::max(clock.virtualReal, clock.unscaledNow);
  clock.delta = std::min(realSeconds, kLongestFrame) * clock.scale;
  clock.now += clock.delta;
}

}  // namespace nuvo::Time
