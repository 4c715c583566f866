#pragma once

#include <vector>

#include "tools/play/Game.h"
#include "tools/play/Script.h"

namespace nuvo::play {

/// Plays the steps in a new game, then quits it. Throws std::runtime_error, naming the line, for the first that fails;
/// a misspelt command fails before anything is played.
void PlayScript(const std::vector<Step>& steps, const GameOptions& options);

}  // namespace nuvo::play
