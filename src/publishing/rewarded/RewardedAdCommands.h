#pragma once

#include "data/elements/GameElementData.h"
#include "engine/flow/Signal.h"
#include "kernel/context/GameCommand.h"

namespace nuvo {

class CurrencyStateModel;
class InventoryStateModel;
class IRewardedAds;

struct RequestRewardedAdsSignal : Signal<GameElementData> {};
/// Whether the video was watched, and the reward that it was for.
struct RewardedAdResultSignal : Signal<bool, GameElementData> {};

/// Answers each request with one result.
class ShowRewardedAdsCommand : public GameCommand {
 public:
  void Execute() override;

 private:
  void Finish(bool watched);

  Inject<RewardedAdResultSignal> rewardedAdResultSignal{this};
  Inject<GameElementData> reward{this};
  Inject<IRewardedAds> rewardedAds{this};
};

/// Grants the reward of a watched video.
class RewardedAdResultHandlerCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<bool> rewardedAdWatched{this};
  Inject<GameElementData> reward{this};
  Inject<InventoryStateModel> inventoryStateModel{this};
  Inject<CurrencyStateModel> currencyStateModel{this};
};

}  // namespace nuvo
