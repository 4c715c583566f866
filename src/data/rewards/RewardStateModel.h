#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/models/StateModel.h"
#include "data/rewards/RewardItemConfigModel.h"
#include "engine/core/DateTime.h"

namespace nuvo {

class RewardConfigModel;
class ServerTime;

/// One claim.
struct RewardItemData {
  std::string rewardItemConfigId;
  std::string rewardConfigId;
  /// A server string.
  std::string rewardDate;
};
NUVO_RECORD(RewardItemData, rewardItemConfigId, rewardConfigId, rewardDate);

struct RewardStateData {
  /// In the order claimed.
  std::vector<RewardItemData> rewards;

  static const char* GetStateName() { return "rewardState"; }
  std::string ToLogString() const;
};
NUVO_RECORD(RewardStateData, rewards);

/// What the player has claimed in the current round of each reward program, and what comes next.
class RewardStateModel : public StateModel<RewardStateData> {
 public:
  RewardStateData GetData() const { return data_; }

  /// All leave out claims of items that the program no longer has.
  std::vector<RewardItemData> GetRewardHistory(std::string_view programId) const;
  std::vector<RewardItemConfigData> GetRewardItemHistory(std::string_view programId) const;
  std::vector<int> GetRewardIndexHistory(std::string_view programId) const;
  std::optional<RewardItemConfigData> GetLastReward(std::string_view programId) const;
  /// 0 without a claim.
  int GetLastRewardIndex(std::string_view programId) const;
  /// The first day of 2015 without a claim.
  std::string GetLastRewardedDate(std::string_view programId) const;
  TimeSpan TimeSinceLastReward(std::string_view programId) const;

  /// How many items the sequence moves on: 1, but for an Advent calendar the periods that have passed.
  int RewardSkip(std::string_view programId) const;
  /// Nothing, with an error, for a program without items.
  std::optional<RewardItemConfigData> NextReward(std::string_view programId) const;

  /// Records and saves the claim. Claiming an item again begins a new round.
  bool ClaimReward(std::string programId, std::string itemId);
  /// Forgets the program's claims, but does not save.
  void ResetRewards(std::string_view programId);

 private:
  Inject<RewardConfigModel> rewardConfigModel{this};
  Inject<RewardItemConfigModel> rewardItemConfigModel{this};
  Inject<ServerTime> serverTime{this};
};

}  // namespace nuvo
