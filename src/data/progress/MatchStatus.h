/*
 * Names the states of a match, one of which each LevelStateData stores.
 */
#pragma once

#include "engine/core/Describe.h"

namespace nuvo {

enum class MatchStatus { Lost, Pause, Playing, Ready, Won };
NUVO_ENUM(MatchStatus, Lost, Pause, Playing, Ready, Won);

}  // namespace nuvo
