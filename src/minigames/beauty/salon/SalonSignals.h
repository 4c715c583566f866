#pragma once

#include "data/items/AssetCategoryType.h"
#include "engine/flow/Signal.h"
#include "game/registry/BeautyData.h"

namespace nuvo {

/// The salon's six stations in the order they are worked through; a station's index in the scene is its value.
enum class GameSalonItemId { None = -1, Shampo, Shower, Drier, Bacteria_comb, Dye, Comb };
NUVO_ENUM(GameSalonItemId, None, Shampo, Shower, Drier, Bacteria_comb, Dye, Comb);

/// A station's tool is done; with true the scene moves on after the girl's reaction.
struct PayItemAnimationSignal : Signal<bool> {};
struct ChangeNextItemSignal : Signal<> {};
struct ChangePreviousItemSignal : Signal<> {};
/// The station buttons show which of the dye and the comb is on.
struct ChangeButtonSelectSignal : Signal<GameSalonItemId> {};
/// The scene's hair-coloured things take the saved colour again.
struct ChangeMaterialColorSignal : Signal<> {};
struct ChangeHairTypeSignal : Signal<HairType> {};
struct ChangeHairColorSignal : Signal<AssetColorType> {};
/// False when a tool is picked up, true when the girl may idle again.
struct PlayIdleAniSignal : Signal<bool> {};
/// The foam of that strand has been rinsed off: it is wet now.
struct SetWaterActiveSignal : Signal<int> {};
struct BacteriaCountAddSignal : Signal<> {};
struct CloseBactrtiaPanleSignal : Signal<> {};

}  // namespace nuvo
