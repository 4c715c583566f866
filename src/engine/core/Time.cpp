/*
 * BeginFrame advances one shared Clock, and most readers just return what it left there, so they
 * agree throughout a frame. Real time is the exception: it reads the steady clock, or on a virtual
 * clock moves a little with each reading.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Service.h"

namespace nuvo::Time {
namespace {

/// After a stall the game goes on from where it was rather than jumping.
constexpr double kLongestFrame = 1.0 / 3;
constexpr double kVirtualCreep = 1e-6;
/// Sixty sixtieths must make a second in spite of rounding, as for a timed wait.
constexpr double kTolerance = 1e-6;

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
int64_t PeriodsSince(double since, double periodSeconds) {
  // Written as a negation so that NaN is turned away along with zero and negative periods.
  if (!(periodSeconds > 0)) return 0;
  // With a period of 1, 0.9999999 seconds passed already count as one; a `since` still ahead
  // counts as none.
  return std::max<int64_t>(0, int64_t(std::floor((Exact() - since + kTolerance) / periodSeconds)));
}
// A negative scale becomes 0, so engine time cannot run backwards.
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
  // Readings may have crept past the frame time, and the larger of the two keeps real time from
  // stepping back.
  clock.virtualReal = std::max(clock.virtualReal, clock.unscaledNow);
  // Cut before scaling: a stall of 2 seconds moves engine time by 1/3 at scale 1 and by 2/3 at
  // scale 2, while unscaled time takes the full 2.
  clock.delta = std::min(realSeconds, kLongestFrame) * clock.scale;
  clock.now += clock.delta;
}

}  // namespace nuvo::Time
