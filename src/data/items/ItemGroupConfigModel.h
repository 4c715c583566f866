#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/ItemConfigData.h"
#include "data/models/ConfigModel.h"

namespace nuvo {

class InventoryStateModel;
class ItemConfigModel;

enum class ItemGroupConfigType {
  Pack,     ///< Several items for one price.
  Upgrades  ///< A chain, of which the player uses one item at a time and buys the next.
};
NUVO_ENUM(ItemGroupConfigType, Pack, Upgrades);

struct ItemGroupConfigData {
  std::string id;
  std::string name;
  std::string category;
  int index = 1;
  ItemGroupConfigType type = ItemGroupConfigType::Pack;
  /// Catalogue ids, in order.
  std::vector<std::string> items;
  GameElements restrictions;
  std::vector<AssetData> assets;
  GenericProperties properties;

  static const char* GetTableName() { return "item_group_config"; }
  const std::string& GetId() const { return id; }
  std::string ToLogString() const;
};
NUVO_RECORD(ItemGroupConfigData, id, name, category, index, type, items, restrictions, assets, properties);

/// Items that the store sells together.
class ItemGroupConfigModel : public ConfigModel<ItemGroupConfigData> {
 public:
  std::optional<ItemGroupConfigData> GetGroup(std::string_view id) const { return CopyOf(FindConfig(id)); }
  std::optional<ItemGroupConfigData> GetGroupByName(std::string_view name) const;
  std::optional<ItemGroupConfigData> GetGroupByCategory(const ValueName& category) const;
  std::vector<ItemGroupConfigData> GetAllGroups() const;

  int GetIndex(std::string_view id) const { return GetConfig(id).index; }
  ItemGroupConfigType GetItemGroupType(std::string_view id) const { return GetConfig(id).type; }
  const std::vector<std::string>& GetItemIds(std::string_view id) const { return GetConfig(id).items; }
  const GameElements& GetRestrictions(std::string_view id) const { return GetConfig(id).restrictions; }
  const std::vector<AssetData>& GetAssets(std::string_view id) const { return GetConfig(id).assets; }

  /// The member of an upgrade chain that is in use, or empty.
  std::string GetUsedItemId(const ItemGroupConfigData& group) const;
  std::string GetUsedItemId(std::string_view groupId) const { return GetUsedItemId(GetConfig(groupId)); }
  /// Empty after the chain's last member, and for an item outside it.
  std::string GetNextUpgradeItemId(std::string_view itemId, std::string_view groupId) const;
  /// The member that prices a pack.
  std::optional<ItemConfigData> GetPackCost(std::string_view groupId) const;

 private:
  Inject<ItemConfigModel> itemConfigModel{this};
  Inject<InventoryStateModel> inventoryStateModel{this};
};

}  // namespace nuvo
