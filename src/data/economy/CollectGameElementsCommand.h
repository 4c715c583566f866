#pragma once

#include "data/elements/GameElementData.h"
#include "engine/flow/Signal.h"
#include "kernel/context/GameCommand.h"

namespace nuvo {

class CurrencyStateModel;
class IGameDB;
class InventoryStateModel;
class ItemConfigModel;
class ProgressStateModel;

/// The one way in which gains reach the player.
struct CollectGameElementsSignal : Signal<GameElements> {};

/// Credits all of the amounts or none. A failure also fails the transaction around the dispatch, if there is one.
class CollectGameElementsCommand : public GameCommand {
 public:
  void Execute() override;

 private:
  bool Credit(const GameElementData& amount);

  Inject<GameElements> gameElements{this};
  Inject<IGameDB> gameDB{this};
  Inject<InventoryStateModel> inventoryStateModel{this};
  Inject<CurrencyStateModel> currencyStateModel{this};
  Inject<ProgressStateModel> progressStateModel{this};
  Inject<ItemConfigModel> itemConfigModel{this};
};

}  // namespace nuvo
