#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/elements/GameElementData.h"
#include "data/elements/GenericPropertyData.h"
#include "data/models/StateModel.h"

namespace nuvo {

class ItemConfigModel;

/// One owned item.
struct ItemData {
  std::string itemConfigId;
  int quantity = 0;
  /// The catalogue's, when the item was first gained.
  std::string category;
  bool inUse = false;
  GenericProperties properties;

  std::string ToString() const;
};
NUVO_RECORD(ItemData, itemConfigId, quantity, category, inUse, properties);

struct InventoryStateData {
  /// In the order gained.
  std::vector<ItemData> items;

  static const char* GetStateName() { return "inventoryState"; }
  std::string ToLogString() const;
};
NUVO_RECORD(InventoryStateData, items);

struct UpdateItemsSignal : Signal<> {};

/// The player's items. An item is owned once it has an entry, even with a quantity of 0, and stays so.
/// Every change is saved, and answers whether it was.
class InventoryStateModel : public StateModel<InventoryStateData> {
 public:
  int ItemsCount() const { return int(data_.items.size()); }
  /// -1 without an entry.
  int GetIndex(std::string_view id) const;
  int GetIndex(const ItemData& item) const { return GetIndex(item.itemConfigId); }
  std::optional<ItemData> GetItem(std::string_view id) const;
  bool HasItem(std::string_view id) const { return GetIndex(id) >= 0; }
  int GetQuantity(std::string_view id) const;
  std::vector<ItemData> GetItemsByCategory(const ValueName& category) const;

  bool ItemInUse(std::string_view id) const;
  std::vector<ItemData> GetItemsInUse() const;
  /// False for an item that is not owned.
  bool SetItemUsability(std::string_view id, bool inUse);
  bool SetItemInUse(std::string_view id) { return SetItemUsability(id, true); }
  bool SetItemUnUsed(std::string_view id) { return SetItemUsability(id, false); }
  bool SetAllItemsUnUsed();

  /// These add an entry if need be, and refuse an id that the catalogue lacks.
  bool IncreaseQuantity(std::string_view id, int amount);
  bool IncreaseQuantity(const GameElementData& amount) { return IncreaseQuantity(amount.key, amount.value); }
  bool SetQuantity(std::string_view id, int amount);
  /// Takes nothing when there are too few; the answer does not tell.
  bool DecreaseQuantity(std::string_view id, int amount);

  bool VerifyRestriction(const GameElementData& restriction) const;

 private:
  Inject<ItemConfigModel> itemConfigModel{this};
};

}  // namespace nuvo
