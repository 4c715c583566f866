#pragma once

#include "engine/flow/Signal.h"

namespace nuvo {

struct GameShowRateUsSignal : Signal<> {};
/// The prompt was declined, closed or not shown.
struct RateUsCloseSignal : Signal<> {};

}  // namespace nuvo
