#pragma once

#include "game/record/GameRecordData.h"

namespace nuvo {

/// Moves the level and its bar on if the fans are enough. Answers whether the level changed.
bool CheckIsUpdate(GameStanding& standing);

}  // namespace nuvo
