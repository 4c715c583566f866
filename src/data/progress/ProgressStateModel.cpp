/*
 * Keeps the player's overall progress in one state record: best level, rank, experience, top score
 * and a list of named counters. Changes go to data_ first and are then written by Save, while
 * signals announce new bests and ranks. VerifyRestriction tests a requirement against the same
 * values.
 */
#include "data/progress/ProgressStateModel.h"

#include "data/database/StoredRecord.h"
#include "data/progress/RankConfigModel.h"
#include "util/CollectionExtensions.h"

namespace nuvo {

using ICollectionExtensions::ArrayString;

NUVO_STORED_RECORD(ProgressStateData);

std::string ProgressStateData::ToLogString() const {
  return fmt::format("ProgressStateData: Progress:{}, maxLevel:{}, rank:{}, xp:{}, topScore:{}", ArrayString(progress),
                     maxLevel, rankIndex, xp, topScore);
}

bool ProgressStateModel::ReportLevel(int level) {
  // Only a new best counts: with maxLevel 5, reporting 5 or 3 neither signals nor saves.
  if (level <= data_.maxLevel) return false;
  data_.maxLevel = level;
  // Listeners see the raised maxLevel, but the row is written only after they return.
  firstWinInLevelSignal->Dispatch(level);
  return Save();
}

bool ProgressStateModel::ReportScore(int score, bool notify) {
  if (score <= data_.topScore) return false;
  data_.topScore = score;
  const bool saved = Save();
  if (notify) topScoreSignal->Dispatch(score);
  return saved;
}

bool ProgressStateModel::IncreaseXp(int delta) {
  data_.xp = SaturatedSum(data_.xp, delta);
  UpdateRank();
  // This save is needed because UpdateRank writes only when the rank rises; after a rank-up the
  // record is written twice.
  return Save();
}

bool ProgressStateModel::UpdateRank() {
  const auto rank = rankConfigModel->GetRankForXp(data_.xp);
  // Rank only climbs here: a missing rank, or one with an equal or lower index, changes nothing.
  // Lowering it takes ResetRank.
  if (!rank || rank->index <= data_.rankIndex) return false;
  data_.rankIndex = rank->index;
  rankUpSignal->Dispatch(rank->index);
  return Save();
}

bool ProgressStateModel::ResetRank() {
  if (const auto rank = rankConfigModel->GetRankForXp(0)) data_.rankIndex = rank->index;
  return Save();
}

// The reference must be to a field of data_, since Save writes nothing else.
bool ProgressStateModel::Reset(int& value) {
  value = 0;
  return Save();
}

std::optional<GameElementData> ProgressStateModel::GetProgress(std::string_view key) const {
  const int index = GameElementListExtensions::GetIndex(data_.progress, key);
  if (index < 0) return {};
  return data_.progress[index];
}

int ProgressStateModel::GetProgressValue(std::string_view key) const {
  return GetProgress(key).value_or(GameElementData{}).value;
}

bool ProgressStateModel::IncreaseProgress(const GameElementData& amount) {
  GameElementListExtensions::Increase(data_.progress, amount);
  return Save();
}

bool ProgressStateModel::IncreaseProgress(std::string key, int value) {
  return IncreaseProgress(GameElementData::CreateState(std::move(key), value));
}

void ProgressStateModel::SetProgress(std::string key, int value, GameElementType type) {
  const auto counter = GetProgress(key);
  // An existing counter keeps its stored type; the argument applies only to a new one.
  StoreProgress({counter ? counter->type : type, std::move(key), value});
}

void ProgressStateModel::SetProgress(const GameElementData& amount) { StoreProgress(amount); }

bool ProgressStateModel::ResetProgress(std::string key, int value) {
  // The key is checked before it is moved from, and a counter that does not exist is not created.
  return GetProgress(key) && StoreProgress(GameElementData::CreateState(std::move(key), value));
}

bool ProgressStateModel::StoreProgress(const GameElementData& amount) {
  const int index = GameElementListExtensions::GetIndex(data_.progress, amount);
  (index < 0 ? data_.progress.emplace_back() : data_.progress[index]) = amount;
  return Save();
}

bool ProgressStateModel::VerifyRestriction(const GameElementData& restriction) const {
  if (restriction.type != GameElementType::State) return false;
  // Built-in names come first, so a counter of the same name in the list is not consulted.
  if (const auto builtIn = ParseEnum<ProgressType>(restriction.key)) {
    // The entries must stand in the order of the ProgressType values, because the parsed value is
    // the index.
    const int values[] = {data_.maxLevel, data_.rankIndex, data_.xp, data_.topScore};
    return values[int(*builtIn)] >= restriction.value;
  }
  const auto counter = GetProgress(restriction.key);
  return counter && counter->value >= restriction.value;
}

void ProgressStateModel::PerformAfterSync() { socialProgressUpdatedSignal->Dispatch(); }

}  // namespace nuvo
