#pragma once

#include "engine/flow/Signal.h"
#include "presentation/scenes/GameSceneId.h"

namespace nuvo {

// The reward chain, in its order: coins, the bar, the gift, perhaps a level, the way on.

/// Drops so many coins, which share that total value.
struct GenerateStarSingal : Signal<int, int> {};
/// A coin of that value has reached the bar.
struct GoldMoveFinishSignal : Signal<int> {};
/// The scene is complete.
struct GameRequestGiftSignal : Signal<GameSceneId> {};
/// The gift's coin has reached the level bar.
struct GiftOneGoldMoveFinishSignal : Signal<> {};
/// The gift has closed on a new level.
struct LevelUpSignal : Signal<> {};
/// The last popup of the chain has closed.
struct GiftGoldMoveFinishSignal : Signal<> {};

/// Starts the pause after which the next-scene bubble comes back.
struct CloseBubbleTipSignal : Signal<> {};
struct DestoryStarSingal : Signal<> {};
struct GoldFlyToTargetSingnal : Signal<> {};

}  // namespace nuvo
