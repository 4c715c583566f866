#pragma once

#include "data/items/AssetCategoryType.h"
#include "engine/flow/Signal.h"
#include "game/registry/NVAnimationData.h"

/// What the tools of the beauty scenes tell their scene.
namespace nuvo {

/// The player has finished that category. In the spa, None asks for the finishing effect alone.
struct SpaCategoryOverSignal : Signal<AssetCategoryType> {};
/// The scene's girl should play that clip at once.
struct PlayChataterAnimationSignal : Signal<NVAnimationData> {};
/// Removes the hint on show, whichever it is, and with true shows that category's.
struct ShowOrHideToolTipSignal : Signal<AssetCategoryType, bool> {};

}  // namespace nuvo
