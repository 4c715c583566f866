/*
 * Prices the first use of makeup items and keeps the record of what is on the girl's face. That
 * record is two lists in gameData which share their indexes, so both must change together.
 */
#include "minigames/beauty/makeup/MakeupLedger.h"

#include <algorithm>
#include <array>

#include "characters/dressing/GamePlayerDressController.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/rewards/RewardSignals.h"
#include "minigames/beauty/BeautySignals.h"

namespace nuvo {
namespace {

struct Reward {
  int coins;
  std::array<int, 4> valueByVisit;
};
constexpr Reward kPlainReward{5, {35, 13, 10, 5}}, kSpecialReward{7, {35, 25, 20, 18}};

}  // namespace

void MakeupLedger::PayFirstUse(const NuvoAssetData& item) {
  // The insert fails for an item already used, which ends the call before any coins drop.
  if (!dressController->changedDress.insert(item.targetAssetId).second) return;
  const auto& [coins, values] = item.lockDefault ? kSpecialReward : kPlainReward;
  const int visit = gameRecord->makeupSceneTimes;
  // With plain items, counts 1, 2 and 3 give 35, 13 and 10. Any other count, zero included, gives
  // the last value, 5.
  generateStarSignal->Dispatch(coins, visit >= 1 && visit < std::ssize(values) ? values[visit - 1] : values.back());
}

void MakeupLedger::ReportFinished(AssetCategoryType category) { categoryOverSignal->Dispatch(category); }

void MakeupLedger::Record(const NuvoAssetData& item) {
  Forget(item.targetCategoryType);
  gameData->MakeupToolsRecordList.push_back(item.targetCategoryType);
  gameData->MakeupToolsRecordNameList.push_back(item.targetAssetId);
}

void MakeupLedger::Forget(AssetCategoryType category) {
  auto& categories = gameData->MakeupToolsRecordList;
  auto& names = gameData->MakeupToolsRecordNameList;
  const auto entry = std::ranges::find(categories, category);
  if (entry == categories.end()) return;
  // The name goes first: erasing from categories invalidates entry, which is still needed to work
  // out the index.
  names.erase(names.begin() + (entry - categories.begin()));
  categories.erase(entry);
}

}  // namespace nuvo
