/*
 * Declares the shop behind IStoreManager. The public promise methods wrap private ones that return
 * plain results, and these lead to BuyItemByCostArray, where the checks and the transaction are.
 * The other public methods let a caller choose which of an item's two cost lists to pay, or ask
 * whether either is covered.
 */
#pragma once

#include <functional>

#include "data/economy/IStoreManager.h"
#include "data/items/ItemConfigData.h"
#include "engine/flow/Inject.h"

namespace nuvo {

class CurrencyStateModel;
class IGameDB;
class InventoryStateModel;
class ItemConfigModel;
class ItemGroupConfigModel;
class RestrictionVerifier;
struct CollectGameElementsSignal;
struct ItemGroupConfigData;

// Carries the config of a bought item of type Reward, once its purchase is saved.
struct RewardItemBoughtSignal : Signal<ItemConfigData> {};

class StoreManager : public IStoreManager, public Injectable {
 public:
  Promise<BuyItemResult> BuyItem(std::string_view itemId, CurrencyType currencyType) override;
  Promise<BuyItemResult> BuyItemGroup(std::string_view itemGroupId) override;
  bool AnyItemAvailableToBuy(CurrencyType currencyType) override;

  /// The alternative costs count only for an item that has no others.
  BuyItemResult BuyItemWithVC(const ItemConfigData& item, const std::function<void()>& alongside = {});
  BuyItemResult BuyItemByCosts(const ItemConfigData& item) { return BuyItemByCostArray(item.id, item.costs); }
  BuyItemResult BuyItemByAlternativeCosts(const ItemConfigData& item) {
    return BuyItemByCostArray(item.id, item.alternativeCosts);
  }
  /// `alongside` runs inside the purchase's transaction.
  BuyItemResult BuyItemByCostArray(std::string_view itemId, const GameElements& costs,
                                   const std::function<void()>& alongside = {});
  bool HasSufficientCurrencyForItem(const ItemConfigData& item) const;

 private:
  // Looks the item up and pays as BuyItemWithVC does; shared by single items, packs and upgrades.
  BuyItemResult Buy(std::string_view itemId, const std::function<void()>& alongside = {});
  BuyItemResult BuyItemPack(const ItemGroupConfigData& group);
  // Buys the next step and moves the in-use mark to it.
  BuyItemResult BuyUpgrade(const ItemGroupConfigData& group);

  Inject<IGameDB> gameDB{this};
  Inject<ItemConfigModel> itemConfigModel{this};
  Inject<ItemGroupConfigModel> itemGroupConfigModel{this};
  Inject<InventoryStateModel> inventoryStateModel{this};
  Inject<CurrencyStateModel> currencyStateModel{this};
  Inject<RestrictionVerifier> restrictionVerifier{this};
  // Items are handed over through this signal, not by writing to the inventory directly, so an
  // item that stands for currency reaches the balances.
  Inject<CollectGameElementsSignal> collectGameElementsSignal{this};
  Inject<RewardItemBoughtSignal> rewardItemBoughtSignal{this};
};

}  // namespace nuvo
