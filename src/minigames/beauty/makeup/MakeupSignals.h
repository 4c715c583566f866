#pragma once

#include "characters/assets/ItemAssetSignals.h"

namespace nuvo {

/// Brings the tool of that paint item.
struct InitMakeupDragToolViewSignal : ItemSignal {};
struct HideMakeupDragToolViewSignal : Signal<> {};

}  // namespace nuvo
