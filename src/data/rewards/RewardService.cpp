/*
 * Decides whether a reward program may pay out, picks an item, multiplies its amounts and credits
 * them. The sequence and the random draws meet in Claim, which credits through ClaimItemConfigId
 * and records the claim in RewardStateModel within one transaction. The video factors are shared
 * state: ActivateRVFactor adds a program, its next credited item uses the entry up, and an undone
 * transaction restores it. Calling ClaimItemConfigId directly leaves no claim behind, so it
 * doesn't restart the program's wait.
 */
#include "data/rewards/RewardService.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "data/economy/CollectGameElementsCommand.h"
#include "data/economy/RestrictionVerifier.h"
#include "data/rewards/RewardConfigModel.h"
#include "data/rewards/RewardStateModel.h"
#include "data/time/ServerTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "util/CollectionExtensions.h"

namespace nuvo {
namespace {

/// Halves go to the even neighbour.
void Multiply(int& value, float factor) {
  // The clamp comes before the cast, as converting a double outside the range of int is undefined.
  // 5 times 1.5 is 7.5 and becomes 8; 5 times 0.5 is 2.5 and becomes 2.
  value = int(std::clamp<double>(std::nearbyint(factor * float(value)), INT_MIN, INT_MAX));
}

/// The candidates all have weight. What rounding leaves over goes to the last.
const RewardItemConfigData& Draw(const std::vector<RewardItemConfigData>& candidates) {
  const float factor = RewardService::WeightNormalizingFactor(candidates), drawn = Random::Value();
  float sum = 0;
  // Weights 1 and 3 give a factor of 0.25 and running sums of 0.25 and 1, so 0.2 draws the first
  // and 0.6 the second.
  for (const RewardItemConfigData& candidate : candidates)
    if (drawn <= (sum += factor * candidate.weight)) return candidate;
  return candidates.back();
}

}  // namespace

void RewardService::OnInjected() {
  // A video that was watched still counts if its claim could not be saved.
  gameDB->transactionBegan.Listen(this, [this] { rvFactorsBeforeTransaction_ = rvFactors_; });
  // ClaimItemConfigId erases the program's entry inside its transaction, so an undo has to bring
  // back the copy taken at the start.
  gameDB->transactionUndone.Listen(this, [this] { rvFactors_ = rvFactorsBeforeTransaction_; });
}

bool RewardService::EligbleForReward(std::string_view programId) const {
  return VerifyDelayPassed(programId) && VerifyRestrictions(programId);
}

bool RewardService::VerifyDelayPassed(std::string_view programId) const {
  const RewardConfigData& program = rewardConfigModel->GetConfig(programId);
  if (program.id.empty()) return false;
  if (program.delays.empty() || program.delayType == DelayType::None) return true;
  const auto next = rewardStateModel->NextReward(programId);
  // There is no next item in a program without items. The cast makes negative values large, so a
  // delay type outside the enum on either side is refused.
  if (!next || unsigned(program.delayType) > unsigned(DelayType::None)) return false;
  // The wait is that of the coming item: with delays {1, 2} in Hours and a next index of 1, 7200
  // seconds must have passed.
  return !rewardStateModel->GetLastReward(programId) ||
         ToSeconds(rewardStateModel->TimeSinceLastReward(programId)) >= program.SecondsBefore(next->index);
}

bool RewardService::VerifyRestrictions(std::string_view programId) const {
  return restrictionVerifier->VerifyRestrictions(rewardConfigModel->GetRestrictions(programId));
}

bool RewardService::TimeForConsecutiveRewardPassed(std::string_view programId) const {
  const RewardConfigData& program = rewardConfigModel->GetConfig(programId);
  if (program.rewardType != RewardType::Consecutive || program.delays.empty()) return false;
  const auto next = rewardStateModel->NextReward(programId);
  const DateTime last = ServerTime::ToLocal(rewardStateModel->GetLastRewardedDate(programId));
  // Both times are cut to the start of their local day, so calendar days count, not hours. With a
  // delay of 1, a claim on Monday at 23:00 keeps the streak through Tuesday; on Wednesday 2 > 1
  // breaks it, even just after midnight.
  const TimeSpan apart = ServerTime::GetDateStart(serverTime->GetLocalTime()) - ServerTime::GetDateStart(last);
  return next && std::chrono::floor<std::chrono::days>(apart).count() > program.DelayBefore(next->index);
}

void RewardService::UpdateConsecutiveStatus(std::string_view programId) {
  if (TimeForConsecutiveRewardPassed(programId)) ResetState(programId);
}

void RewardService::ResetState(std::string_view programId) { rewardStateModel->ResetRewards(programId); }

GameElements RewardService::CollectReward(std::string_view programId) {
  if (!EligbleForReward(programId)) return {};
  GameElements amounts;
  const bool saved = gameDB->Transact([&] {
    // This has to precede NextReward, so that a broken streak continues with the first item. The
    // reset is stored by the save in ClaimReward.
    UpdateConsecutiveStatus(programId);
    if (const auto item = rewardStateModel->NextReward(programId)) amounts = Claim(*item).rewards;
    return true;
  });
  return saved ? amounts : GameElements();
}

GameElements RewardService::CollectRandomReward(std::string_view programId) {
  return CollectRandomReward(programId, RewardIds(programId), true).rewards;
}

GameElements RewardService::CollectImmediateRandomReward(std::string_view programId) {
  return CollectRandomReward(programId, RewardIds(programId), false).rewards;
}

RewardData RewardService::CollectRandomReward(std::string_view programId, int subsetSize) {
  std::vector<std::string> ids = RewardIds(programId);
  Random::Shuffle(ids);
  // Checked before the resize, where a negative size would turn huge and one too large would add
  // empty ids.
  if (subsetSize < 0 || subsetSize > std::ssize(ids)) {
    Log::Error("RewardService - Cannot pick {} of the {} items of {}", subsetSize, ids.size(), programId);
    return {};
  }
  ids.resize(subsetSize);
  return CollectRandomReward(programId, ids, true);
}

RewardData RewardService::CollectRandomReward(std::string_view programId, const std::vector<std::string>& subset,
                                              bool checkIfEligible) {
  if (checkIfEligible && !EligbleForReward(programId)) return {};
  std::vector<RewardItemConfigData> candidates;
  // An id listed twice enters its item twice: of two items with equal weight, one listed twice is
  // drawn two times in three. Ids from other programs match nothing.
  for (const RewardItemConfigData& item : RewardsList(programId))
    if (item.weight > 0) candidates.insert(candidates.end(), std::ranges::count(subset, item.id), item);
  if (!candidates.empty()) return Claim(Draw(candidates));
  Log::Error("RewardService - Nothing of {} has a weight to be drawn by", programId);
  return {};
}

RewardData RewardService::Claim(const RewardItemConfigData& item) {
  RewardData result{.rewardItemId = item.id};
  const bool saved = gameDB->Transact([&] {
    result.rewards = ClaimItemConfigId(item.id);
    return rewardStateModel->ClaimReward(item.rewardConfigId, item.id);
  });
  // The id is set before the transaction, so a failure must answer a fresh RewardData;
  // CollectMysteryBoxCommand takes an empty id as the sign to keep the box.
  return saved ? result : RewardData{};
}

GameElements RewardService::ClaimItemConfigId(std::string_view itemId) {
  const RewardItemConfigData item = rewardItemConfigModel->GetConfig(itemId);
  if (item.id.empty()) return {};
  // Computed once and before the erase: Multiplied reads the video factor that the erase removes,
  // and its random range would differ on a second call.
  const GameElements amounts = Multiplied(item);
  const bool saved = gameDB->Transact([&] {
    collectGameElementsSignal->Dispatch(amounts);
    rvFactors_.erase(item.rewardConfigId);
    return true;
  });
  return saved ? amounts : GameElements();
}

GameElements RewardService::Multiplied(const RewardItemConfigData& item) const {
  const RewardConfigData& program = rewardConfigModel->GetConfig(item.rewardConfigId);
  const bool rv = item.allowRVFactor && rvFactors_.contains(program.id);
  // Without doubleFactor the video factor wins. An amount of 10 with factors 2 and 1.5 becomes 20,
  // or 30 when both apply.
  const bool social = item.allowSocialFactor && socialFactor_ && (!rv || program.doubleFactor);
  GameElements amounts = item.rewards;
  for (GameElementData& amount : amounts) {
    // Each step rounds by itself: 5 times 1.5 gives 8, and 1.5 again gives 12, where 5 times 2.25
    // would give 11.
    if (rv) Multiply(amount.value, program.rvFactor);
    if (social) Multiply(amount.value, program.socialFactor);
    if (item.rangeMultiplayer > 1) {
      // Drawn anew for each amount, so the amounts of one item can grow by different factors.
      const float factor = Random::Range(1.f, item.rangeMultiplayer);
      Log::Info("RewardService - Applying random range multiplier : {}", factor);
      Multiply(amount.value, factor);
    }
  }
  return amounts;
}

float RewardService::WeightNormalizingFactor(const std::vector<RewardItemConfigData>& items) {
  float sum = 0;
  for (const RewardItemConfigData& item : items) sum += item.weight;
  return sum > 0 ? 1 / sum : 0;
}

std::vector<RewardItemConfigData> RewardService::RewardsList(std::string_view programId) const {
  return rewardItemConfigModel->GetRewards(programId);
}

std::vector<std::string> RewardService::RewardIds(std::string_view programId) const {
  return ICollectionExtensions::Select(RewardsList(programId), &RewardItemConfigData::id);
}

}  // namespace nuvo
