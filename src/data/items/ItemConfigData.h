#pragma once

#include <string>
#include <vector>

#include "data/elements/GameElementData.h"
#include "data/elements/GenericPropertyData.h"
#include "data/items/AssetData.h"

namespace nuvo {

enum class ItemType { Item, Currency, Reward, PackCost };
NUVO_ENUM(ItemType, Item, Currency, Reward, PackCost);

/// One item of the catalogue: a wearable, or something that the store sells.
struct ItemConfigData {
  std::string id;
  std::string name;
  int quantity = 1;
  /// For a wearable, the name of an AssetCategoryType.
  std::string category;
  /// The sort key; 0 marks a category's basic item.
  int index = 1;
  std::string currencyKey;
  ItemType itemType = ItemType::Item;
  /// The currency that a Currency item stands for, or the reward program that a Reward item opens.
  std::string itemTypeKey;
  GameElements costs;
  GameElements alternativeCosts;
  GameElements restrictions;
  std::vector<AssetData> assets;
  /// A wearable keeps a GeniricPropertyDataExtension, as JSON, in the `id` of the first.
  GenericProperties properties;

  static const char* GetTableName() { return "item_config"; }
  const std::string& GetId() const { return id; }
  std::string ToLogString() const;
  /// Whether a doll can put it on: its category and colour name theirs.
  bool IsWearable() const;
  /// Why it cannot take the place of `local`, which may be null: a bundle path that leaves the items' folder, and for a
  /// local wearable, one that this row would not replace as a wearable of its category with bundles that are there.
  /// Without a local row, one of a dolls' category must be a wearable with bundles that are there.
  std::string Unusable(const ItemConfigData* local) const;
};
NUVO_RECORD(ItemConfigData, id, name, quantity, category, index, currencyKey, itemType, itemTypeKey, costs,
            alternativeCosts, restrictions, assets, properties);

/// What the dressing scenes know about a wearable.
struct GeniricPropertyDataExtension {
  std::string person;
  /// Of the item's bundles.
  int version = 1;
  /// The names of an AssetBasicType and of an AssetColorType.
  std::string basicType, colorType;
  /// Tags, joined by underscores.
  std::string tag;
  /// The name of the scene that offers the item, if only one does.
  std::string scene;
  int lockDefault = 0;
};
NUVO_RECORD(GeniricPropertyDataExtension, person, version, basicType, colorType, tag, scene, lockDefault);

}  // namespace nuvo
