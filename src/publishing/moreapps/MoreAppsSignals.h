#pragma once

#include "engine/flow/Signal.h"

namespace nuvo {

/// Whether the cover page wants its more-apps button.
struct ShowOrHideMoreAppsSignal : Signal<bool> {};

}  // namespace nuvo
