#pragma once

#include <memory>

#include "data/items/NuvoAssetData.h"
#include "engine/flow/Signal.h"

namespace nuvo {

/// A request's record is filled in place and comes back on the result signal, always, and in a later frame unless
/// there was nothing to load. What could not be loaded is logged and leaves its slot empty.
using ItemSignal = Signal<std::shared_ptr<NuvoAssetData>>;

/// The meshes, inactive and unbound, and copies of the materials.
struct RequestClothAssetBundleSignal : ItemSignal {};
struct ResultClothAssetBundleSignal : ItemSignal {};
struct RequestBoyClothAssetBundleSignal : ItemSignal {};
struct ResultBoyClothAssetBundleSignal : ItemSignal {};

/// The materials alone, not copied.
struct RequestAssetMaterialSignal : ItemSignal {};
struct ResultAssetMaterialSignal : ItemSignal {};
struct RequestBoyAssetMaterialSignal : ItemSignal {};
struct ResultBoyAssetMaterialSignal : ItemSignal {};

struct RequestAssetIconSignal : ItemSignal {};
struct ResultAssetIconSignal : ItemSignal {};
struct RequestBoyAssetIconSignal : ItemSignal {};
struct ResultBoyAssetIconSignal : ItemSignal {};

}  // namespace nuvo
