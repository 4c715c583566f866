#pragma once

#include "engine/flow/Signal.h"
#include "game/registry/DanceData.h"

namespace nuvo {

/// The show moves on to that step; every panel of the show hears it.
struct ProcessDanceStepSignal : Signal<DanceStep> {};

}  // namespace nuvo
