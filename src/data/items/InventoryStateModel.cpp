/*
 * Keeps the owned items in one list, `data_.items`, searched from the front by id. Reads hand out
 * copies, so changing one does nothing to the inventory; the setters write to `data_` and then
 * call Save. A gain runs from IncreaseQuantity through SetQuantity, which turns to the catalogue
 * when there is no entry yet.
 */
#include "data/items/InventoryStateModel.h"

#include <algorithm>

#include "data/database/StoredRecord.h"
#include "data/items/ItemConfigModel.h"
#include "engine/core/Log.h"
#include "util/CollectionExtensions.h"

namespace nuvo {

using ICollectionExtensions::ArrayString;

NUVO_STORED_RECORD(InventoryStateData);

std::string ItemData::ToString() const {
  return fmt::format("[ItemData: ItemConfigId={}, Quantity={}, Catergory={}, InUse={}, Properties={}]", itemConfigId,
                     quantity, category, LogText(inUse), ArrayString(properties));
}

std::string InventoryStateData::ToLogString() const {
  std::string text = "InventoryStateData: ";
  for (const ItemData& item : items) text += item.ToString() + "\n";
  return text;
}

int InventoryStateModel::GetIndex(std::string_view id) const {
  const auto entry = std::ranges::find(data_.items, id, &ItemData::itemConfigId);
  return entry == data_.items.end() ? -1 : int(entry - data_.items.begin());
}

std::optional<ItemData> InventoryStateModel::GetItem(std::string_view id) const {
  if (!HasItem(id)) return {};
  return data_.items[GetIndex(id)];
}

// An item that is not owned reads as a default ItemData, hence as quantity 0.
int InventoryStateModel::GetQuantity(std::string_view id) const { return GetItem(id).value_or(ItemData{}).quantity; }

std::vector<ItemData> InventoryStateModel::GetItemsByCategory(const ValueName& category) const {
  std::vector<ItemData> items = data_.items;
  std::erase_if(items, [&](const ItemData& item) { return item.category != category.text; });
  return items;
}

bool InventoryStateModel::ItemInUse(std::string_view id) const { return GetItem(id).value_or(ItemData{}).inUse; }

std::vector<ItemData> InventoryStateModel::GetItemsInUse() const {
  std::vector<ItemData> items = data_.items;
  std::erase_if(items, [](const ItemData& item) { return !item.inUse; });
  return items;
}

bool InventoryStateModel::SetItemUsability(std::string_view id, bool inUse) {
  if (!HasItem(id)) return false;
  // Only this entry changes: another item of the same category that is in use stays so.
  data_.items[GetIndex(id)].inUse = inUse;
  return Save();
}

bool InventoryStateModel::SetAllItemsUnUsed() {
  for (ItemData& item : data_.items) item.inUse = false;
  return Save();
}

bool InventoryStateModel::IncreaseQuantity(std::string_view id, int amount) {
  // The sum stops at the limit of an int: with 2147483647 owned, one more leaves 2147483647
  // instead of overflowing.
  return SetQuantity(id, SaturatedSum(GetQuantity(id), amount));
}

bool InventoryStateModel::SetQuantity(std::string_view id, int amount) {
  if (HasItem(id)) {
    // An owned item needs no catalogue row, so its quantity can still change after the row is
    // gone.
    data_.items[GetIndex(id)].quantity = amount;
  } else if (const ItemConfigData* item = itemConfigModel->FindConfig(id)) {
    data_.items.push_back({item->id, amount, item->category});
  } else {
    Log::Error("Attempted to access non existing item config");
    return false;
  }
  return Save();
}

bool InventoryStateModel::DecreaseQuantity(std::string_view id, int amount) {
  if (HasItem(id)) {
    int& quantity = data_.items[GetIndex(id)].quantity;
    // With 3 owned, taking 3 leaves an entry of 0, and taking 5 leaves 3.
    if (quantity >= amount) {
      quantity -= amount;
    } else {
      Log::Warning("Tried to decrease {} by {} when only {} are available", id, amount, quantity);
    }
  }
  return Save();
}

bool InventoryStateModel::VerifyRestriction(const GameElementData& restriction) const {
  // Any other type fails here, whatever the balance. A `value` of 0 passes even for an item that
  // is not owned, since its quantity reads as 0.
  return restriction.type == GameElementType::Item && GetQuantity(restriction.key) >= restriction.value;
}

}  // namespace nuvo
