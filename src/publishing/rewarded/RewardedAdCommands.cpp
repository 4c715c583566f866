/*
 * Takes a reward request from asking for the video to granting the reward. ShowRewardedAdsCommand
 * turns each outcome, including no video ready and an error, into a RewardedAdResultSignal;
 * RewardedAdResultHandlerCommand takes such a result and adds the reward only when it is true.
 */
#include "publishing/rewarded/RewardedAdCommands.h"

#include "data/economy/CurrencyStateModel.h"
#include "data/items/InventoryStateModel.h"
#include "publishing/rewarded/RewardedAds.h"
#include "util/LogText.h"

namespace nuvo {

void ShowRewardedAdsCommand::Execute() {
  Log::Info("{} Attempting to show Rewarded Ads", Tag());
  if (!rewardedAds->IsAdReady()) return Finish(false);
  // The promise may settle long after Execute has returned, so the command is held until Finish
  // releases it.
  Retain();
  const Promise<bool> closed = rewardedAds->ShowAd();
  closed.Then(this, [this](bool watched) {
    Log::Info("{}.HandleAdResult - Ad Watched:{}, Reward:{}", Tag(), LogText(watched), reward->ToString());
    Finish(watched);
  });
  closed.Catch(this, [this](const std::string& error) {
    Log::Info("{} failed to show ad:{}", Tag(), error);
    Finish(false);
  });
}

void ShowRewardedAdsCommand::Finish(bool watched) {
  rewardedAdResultSignal->Dispatch(watched, *reward);
  Release();
}

void RewardedAdResultHandlerCommand::Execute() {
  Log::Info("RewardedAdResultHandlerCommand.Execute - watched ad result:{}", LogText(*rewardedAdWatched));
  if (!*rewardedAdWatched) return;
  // A reward of a type other than Item or Currency changes neither model.
  if (reward->type == GameElementType::Item) inventoryStateModel->IncreaseQuantity(reward->key, reward->value);
  if (reward->type == GameElementType::Currency) currencyStateModel->IncreaseCurrency(*reward);
}

}  // namespace nuvo
