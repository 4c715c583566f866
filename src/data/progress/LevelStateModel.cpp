/*
 * Reads level results from the shared list and answers for unplayed levels with defaults, so
 * callers need no check for a missing record.
 */
#include "data/progress/LevelStateModel.h"

#include "data/database/StoredRecord.h"
#include "util/CollectionExtensions.h"

namespace nuvo {

using ICollectionExtensions::ArrayString;

NUVO_STORED_RECORD(LevelStateData);

std::string LevelStateData::ToLogString() const {
  return fmt::format(
      "[LevelSharedData: LevelConfigId={}, Score={}, XpGained={}, Status={}, ItemsInUse={}, Progress={}, "
      "CurrenciesEarned={}, Properties={}]",
      id, score, xpGained, EnumName(status), ArrayString(itemsInUse), ArrayString(progress),
      ArrayString(currenciesEarned), ArrayString(properties));
}

LevelStateData LevelStateModel::GetLevel(std::string_view id) const {
  // The blank record is only returned, not stored. Its status is Lost, so status alone does not
  // tell an unplayed level from a lost one.
  return GetSharedStateItem(id).value_or(LevelStateData{.id = std::string(id)});
}

GameElementData LevelStateModel::GetLevelProgress(std::string_view id, const ValueName& counter) const {
  const GameElements progress = GetLevel(id).progress;
  const int index = GameElementListExtensions::GetIndex(progress, counter.text);
  // A negative index means that the level has no such counter.
  return index < 0 ? GameElementData::CreateState(counter.text, 0) : progress[index];
}

}  // namespace nuvo
