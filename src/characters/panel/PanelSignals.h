#pragma once

#include <string>

#include "characters/assets/ItemAssetSignals.h"
#include "engine/core/Math.h"
#include "game/registry/ItemPanelData.h"

/// The item panel that the boutiques and the beauty scenes share: a bar of categories and a grid of items.
namespace nuvo {

/// Builds a scene's bar in "Gride_BigCategory" and opens its first category.
struct CreateUICategorySignal : Signal<GameSceneId> {};
/// Open a category: its items replace those in "Gride_CategoryItems".
struct CreateUICategoryItemsSignal : Signal<NuvoUICategoryData> {};
struct CreateNailUICategoryItemsSignal : Signal<NuvoUICategoryData> {};

/// These hand a fresh button its data. It listens once, so only the newest hears them.
struct InitUICategoryButtonSignal : Signal<NuvoUICategoryData> {};
struct InitUICategoryItemButtonSignal : ItemSignal {};
/// An item button is ready, or gone. The grid shows when all have said so.
struct UIItemInitFinishedSignal : Signal<AssetCategoryType> {};

/// That category is now the open one.
struct UICategoryButtonSelectSignal : Signal<NuvoUICategoryData> {};
struct UICategoryButtonSelectByNameSignal : Signal<std::string> {};
/// That item is now worn in its category; when the category is emptied, the id is one that no button has.
struct UICategoryItemButtonSelectSignal : ItemSignal {};
struct UICategoryItemButtonSelectByNameSignal : Signal<std::string> {};

/// The palette's entries, and what it can be told.
enum class ChangeColorType { White, Red, Blue, Green, Yellow, Appear, Disappear, UnSelect, BeDefault };
NUVO_ENUM(ChangeColorType, White, Red, Blue, Green, Yellow, Appear, Disappear, UnSelect, BeDefault);

struct ChangeColorButtonSignal : Signal<ChangeColorType> {};
/// Tints the worn item of the open category.
struct ChangeColorSignal : Signal<Color> {};

}  // namespace nuvo
