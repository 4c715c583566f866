#pragma once

#include <cstdint>

/// The engine's clocks, in seconds since the engine began.
namespace nuvo::Time {

inline constexpr float kFixedDelta = 0.02f;

/// Engine time: scaled, and frozen within a frame.
float Now();
/// Now without the rounding of a float, for deadlines.
double Exact();
/// The engine time that this frame covers.
float Delta();
float UnscaledNow();
double ExactUnscaled();
float UnscaledDelta();
/// Goes on within a frame and ignores the scale. On a virtual clock it still creeps, so a loop that waits for it ends.
float Real();
double ExactReal();
int64_t FrameCount();

/// The whole periods of engine time that have passed since `since`, an Exact() reading: several after a long frame,
/// none while the scale is 0. A clock that counts them keeps to the time at any frame step, where one that awaits a
/// period at a time loses the rest of each frame.
int64_t PeriodsSince(double since, double periodSeconds);

/// 0 holds timed waits, clips, tweens and particles. A change counts from the next frame.
void SetScale(float scale);
float Scale();

/// Whether time passes only by frames, as in tests and play scripts.
bool IsVirtual();

/// For the engine.
void UseVirtualClock();
void BeginFrame(double realSeconds);

}  // namespace nuvo::Time
