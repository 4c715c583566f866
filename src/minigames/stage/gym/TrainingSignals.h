#pragma once

#include "engine/core/Describe.h"
#include "engine/flow/Signal.h"

namespace nuvo {

// The gym's clock, its two exercises and its scene manager talk through these.

enum class TrainingGameType { Jumping = 0, Rotate = 1 };
NUVO_ENUM(TrainingGameType, Jumping, Rotate);

/// An exercise has just started.
struct SetTrainingTypeSignal : Signal<TrainingGameType> {};
/// Fills the clock and starts it.
struct StartTimingSignal : Signal<> {};
/// True holds the clock, false lets it go on.
struct PauseTimeSignal : Signal<bool> {};
/// The clock has run out.
struct TimeOutSignal : Signal<> {};
/// One point scored.
struct ScoreAddAnimationSignal : Signal<> {};
/// The gift has opened, so the exercises stop.
struct TrainingOpenGiftPanel : Signal<> {};
/// One coin of that value.
struct GenerateTraningStarSignal : Signal<int> {};

}  // namespace nuvo
