/*
 * Credits a list of gains to the currency, progress and inventory models inside one transaction.
 * Credit picks the model by the amount's type, and its answer decides whether the transaction goes
 * on.
 */
#include "data/economy/CollectGameElementsCommand.h"

#include <algorithm>

#include "data/economy/CurrencyStateModel.h"
#include "data/items/InventoryStateModel.h"
#include "data/items/ItemConfigModel.h"
#include "data/progress/ProgressStateModel.h"

namespace nuvo {

void CollectGameElementsCommand::Execute() {
  logger->Log(Tag(), "Execute");
  // all_of stops at the first amount that fails, and that false fails the transaction, so credits
  // made before it do not stay.
  gameDB->Transact([&] { return std::ranges::all_of(*gameElements, [&](auto& amount) { return Credit(amount); }); });
}

bool CollectGameElementsCommand::Credit(const GameElementData& amount) {
  logger->Log(Tag(), "<color=green>Collecting game element :</color> " + amount.ToString());
  if (amount.type == GameElementType::Currency) return currencyStateModel->IncreaseCurrency(amount);
  if (amount.type == GameElementType::State) return progressStateModel->IncreaseProgress(amount);
  if (amount.type != GameElementType::Item) return true;
  const ItemConfigData* item = itemConfigModel->FindConfig(amount.key);
  // An item of type Currency goes to the balances as the element its config describes. An item
  // without a config goes to the inventory.
  return item && item->itemType == ItemType::Currency
             ? currencyStateModel->IncreaseCurrency(ItemConfigModel::ToGameElement(*item))
             : inventoryStateModel->IncreaseQuantity(amount);
}

}  // namespace nuvo
