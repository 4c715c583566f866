#pragma once

#include "engine/flow/Routine.h"

namespace nuvo {

class GamePluginManager;
class GameRecordStateModel;
class Image;
class Label;

/// The player's level and portrait, as the gift and the map show them.
namespace PlayerBadge {

/// Fills the bar with the way through the level, and writes "LV.3".
void ShowLevel(Image& bar, Label& text, const GameRecordStateModel& record);
/// The icon keeps its own picture until the player has first left the boutique.
Routine ShowPortrait(GamePluginManager& plugins, Ref<Image> icon);

}  // namespace PlayerBadge
}  // namespace nuvo
