#pragma once

#include <string>

#include "engine/flow/Signal.h"

namespace nuvo {

/// The button of that name was clicked.
struct GameCommonNameButtonSignal : Signal<std::string> {};
/// Clicks the buttons of that name from elsewhere.
struct HandleCommonNameButtonSignal : Signal<std::string> {};

}  // namespace nuvo
