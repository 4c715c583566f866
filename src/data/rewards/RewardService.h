#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/rewards/RewardItemConfigModel.h"

namespace nuvo {

class RestrictionVerifier;
class RewardConfigModel;
class RewardStateModel;
class ServerTime;
struct CollectGameElementsSignal;

/// What a claim gave; empty when it gave nothing.
struct RewardData {
  GameElements rewards;
  std::string rewardItemId;
};

/// Timed and random rewards. A claim is credited and recorded together, or not at all and answered empty.
class RewardService : public Injectable {
 public:
  bool EligbleForReward(std::string_view programId) const;
  /// A program that was never claimed is due, whatever the clock says.
  bool VerifyDelayPassed(std::string_view programId) const;
  bool VerifyRestrictions(std::string_view programId) const;

  /// Claims the next item of the sequence.
  GameElements CollectReward(std::string_view programId);
  /// These draw by weight: among all items, the same without asking for eligibility, among so many items picked at
  /// random, or among the listed ones, each as often as it is listed.
  GameElements CollectRandomReward(std::string_view programId);
  GameElements CollectImmediateRandomReward(std::string_view programId);
  RewardData CollectRandomReward(std::string_view programId, int subsetSize);
  RewardData CollectRandomReward(std::string_view programId, const std::vector<std::string>& subset,
                                 bool checkIfEligible);
  /// Credits the item's amounts with the multipliers, and records nothing.
  GameElements ClaimItemConfigId(std::string_view itemId);

  /// 1 over the sum of the weights; 0 when there is no weight.
  static float WeightNormalizingFactor(const std::vector<RewardItemConfigData>& items);
  std::vector<RewardItemConfigData> RewardsList(std::string_view programId) const;
  std::vector<std::string> RewardIds(std::string_view programId) const;

  /// For every program, and for the rest of the run.
  void ActivateSocialFactor(std::string_view programId) { socialFactor_ = true; }
  /// For the program's next claim.
  void ActivateRVFactor(std::string_view programId) { rvFactors_.emplace(programId); }
  void ResetState(std::string_view programId);
  /// Starts a Consecutive program again if its streak is broken.
  void UpdateConsecutiveStatus(std::string_view programId);

 private:
  void OnInjected() override;
  bool TimeForConsecutiveRewardPassed(std::string_view programId) const;
  GameElements Multiplied(const RewardItemConfigData& item) const;
  RewardData Claim(const RewardItemConfigData& item);

  std::set<std::string> rvFactors_, rvFactorsBeforeTransaction_;
  bool socialFactor_ = false;

  Inject<IGameDB> gameDB{this};
  Inject<RewardStateModel> rewardStateModel{this};
  Inject<RewardConfigModel> rewardConfigModel{this};
  Inject<RewardItemConfigModel> rewardItemConfigModel{this};
  Inject<ServerTime> serverTime{this};
  Inject<CollectGameElementsSignal> collectGameElementsSignal{this};
  Inject<RestrictionVerifier> restrictionVerifier{this};
};

}  // namespace nuvo
