#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/ItemConfigData.h"
#include "data/models/ConfigModel.h"

namespace nuvo {

/// The catalogue of every item. The getters of a field log an unknown id and answer a blank item's.
class ItemConfigModel : public ConfigModel<ItemConfigData> {
 public:
  std::optional<ItemConfigData> GetItem(std::string_view id) const;
  /// Both by ascending index, ties in stored order.
  std::vector<ItemConfigData> GetAllItems() const;
  std::vector<ItemConfigData> GetItemsByCategory(const ValueName& category) const;

  const std::string& GetName(std::string_view id) const { return GetConfig(id).name; }
  int GetQuantity(std::string_view id) const { return GetConfig(id).quantity; }
  const std::string& GetCategory(std::string_view id) const { return GetConfig(id).category; }
  int GetIndex(std::string_view id) const { return GetConfig(id).index; }
  const std::string& GetCurrencyKey(std::string_view id) const { return GetConfig(id).currencyKey; }
  ItemType GetItemType(std::string_view id) const { return GetConfig(id).itemType; }
  const std::string& GetItemTypeKey(std::string_view id) const { return GetConfig(id).itemTypeKey; }
  const GameElements& GetCosts(std::string_view id) const { return GetConfig(id).costs; }
  const GameElements& GetAlternativeCosts(std::string_view id) const { return GetConfig(id).alternativeCosts; }
  const GameElements& GetRestrictions(std::string_view id) const { return GetConfig(id).restrictions; }
  const GenericProperties& GetProperties(std::string_view id) const { return GetConfig(id).properties; }
  const std::vector<AssetData>& GetAssets(std::string_view id) const { return GetConfig(id).assets; }
  std::vector<AssetData> GetAssets(std::string_view id, AssetType type) const;
  std::optional<AssetData> GetAsset(std::string_view id, std::string_view assetId) const;

  static bool HasAnyCosts(const ItemConfigData& item);
  /// What the player gains with the item. A pack's cost item is worth nothing by itself.
  static GameElementData ToGameElement(const ItemConfigData& item);
};

}  // namespace nuvo
