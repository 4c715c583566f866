#pragma once

#include "data/items/AssetCategoryType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/flow/Signal.h"
#include "game/registry/NVAnimationData.h"

/// What the spa's tools, its plate and its scene tell each other.
namespace nuvo {

class Node;

/// True brings that category's tools onto the plate; false takes the plate on to the category after it.
struct ShowOrHideSpaPlateSignal : Signal<bool, AssetCategoryType> {};
/// The spa girl should play that clip; an empty one sends her back to idling.
struct RequestPlayAnimationSignal : Signal<NVAnimationData> {};
/// A drag on the scene moves that object to a pixel; a negative z lets it go.
struct MoveModelByPosSignal : Signal<Ref<Node>, Vec3> {};
/// The spa girl is dressed: paint her blemishes.
struct GameSpaSetupSignal : Signal<Ref<Node>> {};
/// Clears that category's blemish layer whole, or with false paints it back.
struct SpaCleanMainPaintSignal : Signal<AssetCategoryType, bool> {};
/// The nozzle's spray has started, or it was let go.
struct SpaNozzleStatusSignal : Signal<bool> {};

}  // namespace nuvo
