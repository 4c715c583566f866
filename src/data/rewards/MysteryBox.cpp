/*
 * Opens a box by drawing from its reward program and taking one box from the inventory in a single
 * transaction, then signals the prize. The checks in Objection come first and change nothing; a
 * refusal is logged and sends no signal. A second command passes the amounts of a given prize to
 * the collect signal again.
 */
#include "data/rewards/MysteryBox.h"

#include "data/economy/CollectGameElementsCommand.h"
#include "data/items/InventoryStateModel.h"
#include "data/rewards/RewardConfigModel.h"
#include "data/rewards/RewardService.h"

namespace nuvo {

void CollectMysteryBoxCommand::Execute() {
  logger->Log(Tag(), "Execute");
  if (const std::string objection = Objection(); !objection.empty()) return logger->LogError(Tag(), objection);

  const std::string& programId = mysteryBoxItem->itemTypeKey;
  RewardData prize;
  const bool saved = gameDB->Transact([&] {
    prize = rewardService->CollectRandomReward(programId, rewardService->RewardIds(programId), true);
    // An empty id means that nothing was claimed; the decrease is then skipped and the block still
    // succeeds.
    return prize.rewardItemId.empty() || inventoryStateModel->DecreaseQuantity(mysteryBoxItem->id, 1);
  });
  // The prize may be filled although the transaction failed, so it is sent only when saved.
  mysteryBoxOpenedSignal->Dispatch(saved ? MysteryBoxData{prize.rewards, prize.rewardItemId} : MysteryBoxData{});
}

std::string CollectMysteryBoxCommand::Objection() const {
  const ItemConfigData& box = *mysteryBoxItem;
  if (box.itemType != ItemType::Reward) return "CollectMysteryBox - input item is not of reward type : " + box.id;
  const auto program = rewardConfigModel->GetById(box.itemTypeKey);
  if (!program) return "Cannot find reward with id : " + box.itemTypeKey;
  if (program->rewardType != RewardType::MysteryBox)
    return "Attempted to collect mystery box using a reward of a different type. Reward Id: " + program->id;
  if (inventoryStateModel->GetQuantity(box.id) < 1) return "CollectMysteryBox - the player has no such box : " + box.id;
  return "";
}

void DoubleUpMysteryBoxCommand::Execute() {
  logger->Log(Tag(), "Doubling up mystery box prizes");
  collectGameElementsSignal->Dispatch(mbData->rewards);
}

}  // namespace nuvo
