/*
 * Answers questions about item groups from the catalogue that ConfigModel keeps in stored order.
 * Single lookups return copies, while the upgrade and pack queries first check the group's type
 * and log an error on a mismatch. They then combine the group's item ids with the inventory or the
 * item catalogue.
 */
#include "data/items/ItemGroupConfigModel.h"

#include <algorithm>

#include "data/database/StoredRecord.h"
#include "data/items/InventoryStateModel.h"
#include "data/items/ItemConfigModel.h"
#include "engine/core/Log.h"
#include "util/CollectionExtensions.h"

namespace nuvo {
namespace {

// An unknown group id reaches this as the blank record, whose type is Pack, so an upgrade query
// logs a second error and answers empty.
bool RequireUpgrades(const ItemGroupConfigData& group) {
  if (group.type == ItemGroupConfigType::Upgrades) return true;
  Log::Error("Attempted to get next item upgrade for an item group of type: {}", EnumName(group.type));
  return false;
}

}  // namespace

using ICollectionExtensions::ArrayString;

NUVO_STORED_RECORD(ItemGroupConfigData);

std::string ItemGroupConfigData::ToLogString() const {
  return fmt::format(
      "ItemGroupConfigData: Id: {}, Name: {},  Category: {}, Index: {}\n\tType: {},\n\tRestrictions: {},"
      "\n\tItemIds: {}\n\tAssets: {},\n\tProperties: {}",
      id, name, category, index, EnumName(type), ArrayString(restrictions), ArrayString(items), ArrayString(assets),
      ArrayString(properties));
}

std::optional<ItemGroupConfigData> ItemGroupConfigModel::GetGroupByName(std::string_view name) const {
  for (const ItemGroupConfigData& group : configs_)
    if (group.name == name) return group;
  return {};
}

std::optional<ItemGroupConfigData> ItemGroupConfigModel::GetGroupByCategory(const ValueName& category) const {
  for (const ItemGroupConfigData& group : configs_)
    if (group.category == category.text) return group;
  return {};
}

std::vector<ItemGroupConfigData> ItemGroupConfigModel::GetAllGroups() const { return ByIndex(); }

std::string ItemGroupConfigModel::GetUsedItemId(const ItemGroupConfigData& group) const {
  if (!RequireUpgrades(group)) return "";
  // The order of the items in use decides, not that of the chain: the first one that belongs to
  // the group wins.
  for (const ItemData& item : inventoryStateModel->GetItemsInUse())
    if (std::ranges::find(group.items, item.itemConfigId) != group.items.end()) return item.itemConfigId;
  return "";
}

std::string ItemGroupConfigModel::GetNextUpgradeItemId(std::string_view itemId, std::string_view groupId) const {
  const ItemGroupConfigData& group = GetConfig(groupId);
  if (!RequireUpgrades(group)) return "";
  const auto item = std::ranges::find(group.items, itemId);
  // The distance to the end covers both edge cases. In a chain of three, the second item is 2 from
  // the end and gives the third; the last is 1 away and an item not found 0, so both give an empty
  // id.
  return group.items.end() - item > 1 ? item[1] : "";
}

std::optional<ItemConfigData> ItemGroupConfigModel::GetPackCost(std::string_view groupId) const {
  const ItemGroupConfigData& group = GetConfig(groupId);
  if (group.type != ItemGroupConfigType::Pack) {
    Log::Error("Attempted to get cost for an item group type that is not a pack: {}", EnumName(group.type));
    return {};
  }
  // The first member of type PackCost sets the price.
  for (const std::string& id : group.items)
    if (itemConfigModel->GetItemType(id) == ItemType::PackCost) return itemConfigModel->GetItem(id);
  Log::Error("Cannot find a pack cost item for item group with id {}", groupId);
  return {};
}

}  // namespace nuvo
