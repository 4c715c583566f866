#pragma once

#include <string>

#include "data/items/ItemConfigData.h"
#include "engine/flow/Signal.h"
#include "kernel/context/GameCommand.h"

namespace nuvo {

class IGameDB;
class InventoryStateModel;
class RewardConfigModel;
class RewardService;
struct CollectGameElementsSignal;

/// A box's prize; empty when there was none.
struct MysteryBoxData {
  GameElements rewards;
  std::string rewardItemId;
};

/// A box is an owned item of the type Reward that names a reward program of the type MysteryBox.
struct OpenMysteryBoxSignal : Signal<ItemConfigData> {};
struct MysteryBoxOpenedSignal : Signal<MysteryBoxData> {};
struct DoubleUpMysteryBoxSignal : Signal<MysteryBoxData> {};

/// Trades one box for a drawn prize. Without a prize the player keeps the box.
class CollectMysteryBoxCommand : public GameCommand {
 public:
  void Execute() override;

 private:
  /// Empty when the box can be opened.
  std::string Objection() const;

  Inject<ItemConfigData> mysteryBoxItem{this};
  Inject<IGameDB> gameDB{this};
  Inject<RewardService> rewardService{this};
  Inject<RewardConfigModel> rewardConfigModel{this};
  Inject<InventoryStateModel> inventoryStateModel{this};
  Inject<MysteryBoxOpenedSignal> mysteryBoxOpenedSignal{this};
};

/// Credits a prize once more.
class DoubleUpMysteryBoxCommand : public GameCommand {
 public:
  void Execute() override;

 private:
  Inject<MysteryBoxData> mbData{this};
  Inject<CollectGameElementsSignal> collectGameElementsSignal{this};
};

}  // namespace nuvo
