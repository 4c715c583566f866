/*
 * Sells single items, packs and upgrades, all of which end in BuyItemByCostArray. That method
 * makes every check before it changes anything, then takes the costs and collects the item in one
 * transaction. Packs and upgrades add their own work to that transaction through the `alongside`
 * callback. The promises are already resolved when they are returned, since the purchase runs
 * synchronously.
 */
#include "data/economy/StoreManager.h"

#include <algorithm>

#include "data/economy/CollectGameElementsCommand.h"
#include "data/economy/CurrencyStateModel.h"
#include "data/economy/RestrictionVerifier.h"
#include "data/items/InventoryStateModel.h"
#include "data/items/ItemConfigModel.h"
#include "data/items/ItemGroupConfigModel.h"
#include "engine/core/Log.h"

namespace nuvo {
namespace {

using enum BuyItemResultCode;

BuyItemResult Refuse(std::string_view reason) {
  Log::Error("StoreManager: {}", reason);
  return {Error};
}

// Passes the result through unchanged, so it can wrap a return; only a failure is logged.
BuyItemResult Noted(BuyItemResult result, std::string_view ifFailed) {
  if (result.resultCode != Success)
    Log::Info("StoreManager: {} since buy attempt failed. Result code: {}", ifFailed, EnumName(result.resultCode));
  return result;
}

}  // namespace

Promise<BuyItemResult> StoreManager::BuyItem(std::string_view itemId, CurrencyType) {
  return Promise<BuyItemResult>::Resolved(Buy(itemId));
}

Promise<BuyItemResult> StoreManager::BuyItemGroup(std::string_view itemGroupId) {
  const auto group = itemGroupConfigModel->GetGroup(itemGroupId);
  return Promise<BuyItemResult>::Resolved(
      !group ? Refuse(fmt::format("Attempted to buy a non existing group with id {}", itemGroupId))
      : group->type == ItemGroupConfigType::Pack ? BuyItemPack(*group)
      : group->type == ItemGroupConfigType::Upgrades
          ? BuyUpgrade(*group)
          : Refuse(fmt::format("Group {} is of an unknown type", itemGroupId)));
}

BuyItemResult StoreManager::Buy(std::string_view itemId, const std::function<void()>& alongside) {
  // The copy keeps the item's id and costs independent of the config model while the purchase runs
  // its callbacks and signals.
  return BuyItemWithVC(ItemConfigData(itemConfigModel->GetConfig(itemId)), alongside);
}

BuyItemResult StoreManager::BuyItemWithVC(const ItemConfigData& item, const std::function<void()>& alongside) {
  if (!ItemConfigModel::HasAnyCosts(item)) return Refuse("Attempted to purchase an item with no defined costs");
  return BuyItemByCostArray(item.id, item.costs.empty() ? item.alternativeCosts : item.costs, alongside);
}

// The item is looked up again by id, so its restrictions and the element collected come from the
// config, while the price is whatever list the caller chose.
BuyItemResult StoreManager::BuyItemByCostArray(std::string_view itemId, const GameElements& costs,
                                               const std::function<void()>& alongside) {
  const auto item = itemConfigModel->GetItem(itemId);
  if (!item) return Refuse(fmt::format("There is no item {}", itemId));
  if (std::ranges::any_of(costs, [](const GameElementData& cost) { return cost.value < 0; }))
    return Refuse(fmt::format("Item {} has a negative cost", itemId));
  if (!restrictionVerifier->VerifyRestrictions(item->restrictions)) {
    Log::Info("StoreManager.BuyItemByCostArray - Restrictions not met for item - {}", itemId);
    return {RestrictionsNotMet};
  }
  // Must come before the payment: DecreaseCurrency skips what is not covered and does not say so,
  // and the item would still be collected.
  if (!currencyStateModel->SufficientCurrency(costs)) {
    Log::Info("StoreManager.BuyItemByCostArray - Insufficient currency for item - {}", itemId);
    return {InsufficientCurrency};
  }
  // A balance is found by its key alone, but gives up only an amount of its own type: the item would be free.
  for (const GameElementData& cost : costs)
    if (currencyStateModel->GetCurrency(cost.key) != cost)
      return Refuse(fmt::format("Item {} has a cost that is no currency", itemId));

  // The lambda can return true regardless, because a credit that fails inside the dispatch also
  // fails this outer transaction. `alongside` runs last, when the item has already been collected.
  const bool saved = gameDB->Transact([&] {
    currencyStateModel->DecreaseCurrency(costs);
    collectGameElementsSignal->Dispatch({ItemConfigModel::ToGameElement(*item)});
    if (alongside) alongside();
    return true;
  });
  if (!saved) return Refuse(fmt::format("The purchase of {} could not be saved", itemId));
  // Sent after the transaction, so listeners hear only of purchases that were saved.
  if (item->itemType == ItemType::Reward) rewardItemBoughtSignal->Dispatch(*item);
  return {Success};
}

BuyItemResult StoreManager::BuyItemPack(const ItemGroupConfigData& group) {
  constexpr std::string_view kIfFailed = "BuyItemPack - Will not collect game elements";
  if (group.items.empty()) return Refuse("BuyItemPack - Group contains no items");
  // A single member is bought at its own cost and needs no pack cost item.
  if (group.items.size() == 1) return Noted(Buy(group.items[0]), kIfFailed);

  // A larger pack is bought by buying its pack cost item, whose costs are the price of the whole.
  // The members are collected alongside, so they and the payment are saved together.
  const auto price = itemGroupConfigModel->GetPackCost(group.id);
  if (!price) return Refuse("Cannot find Pack cost - item groups with more than one item require a pack cost item");
  const auto collectMembers = [&] {
    for (const std::string& id : group.items) {
      const ItemConfigData& member = itemConfigModel->GetConfig(id);
      // The purchase itself already collects the pack cost item; without this test, one listed
      // among the members would be collected twice.
      if (member.itemType != ItemType::PackCost)
        collectGameElementsSignal->Dispatch({ItemConfigModel::ToGameElement(member)});
    }
  };
  return Noted(Buy(price->id, collectMembers), kIfFailed);
}

BuyItemResult StoreManager::BuyUpgrade(const ItemGroupConfigData& group) {
  const std::string current = itemGroupConfigModel->GetUsedItemId(group);
  // With no item in use, the chain starts at the group's first item; otherwise the next step
  // follows from the current one.
  const std::string next = current.empty() && !group.items.empty()
                               ? group.items[0]
                               : itemGroupConfigModel->GetNextUpgradeItemId(current, group.id);
  if (next.empty()) return Refuse("Cannot upgrade item since - no upgrade available for item in group " + group.id);
  // Runs after the new item was collected and in the same transaction, so a failed purchase leaves
  // the used item as it was.
  const auto changeOver = [&] {
    inventoryStateModel->SetItemUnUsed(current);
    inventoryStateModel->SetItemInUse(next);
  };
  return Noted(Buy(next, changeOver), "BuyUpgrade - Will not collect item");
}

bool StoreManager::AnyItemAvailableToBuy(CurrencyType currencyType) {
  const auto isOfType = [&](const GameElementData& cost) {
    return currencyType == CurrencyType::AutoDetect || cost.key == EnumName(currencyType);
  };
  // An empty cost list passes the type test, as all_of is true for nothing, but
  // HasSufficientCurrencyForItem does not accept it as payment. An item without costs therefore
  // does not count.
  return std::ranges::any_of(itemConfigModel->GetAllItems(), [&](const ItemConfigData& item) {
    return !inventoryStateModel->HasItem(item.id) && std::ranges::all_of(item.costs, isOfType) &&
           std::ranges::all_of(item.alternativeCosts, isOfType) && HasSufficientCurrencyForItem(item);
  });
}

bool StoreManager::HasSufficientCurrencyForItem(const ItemConfigData& item) const {
  // Although this only asks, SufficientCurrency sends InsufficientCurrencySignal for a currency
  // without an entry.
  const auto covered = [&](auto& costs) { return !costs.empty() && currencyStateModel->SufficientCurrency(costs); };
  return covered(item.costs) || covered(item.alternativeCosts);
}

}  // namespace nuvo
