#pragma once

#include "game/record/GameRecordData.h"

namespace nuvo {

/// Adds fans, and moves the level and its bar on if they are enough. Answers whether the level changed.
bool GainFans(GameStanding& standing, int fans);
/// How full the level's bar is, from 0 to 1.
float LevelProgress(int fans, int lastLevelPoint, int currentLevelPoint);

}  // namespace nuvo
