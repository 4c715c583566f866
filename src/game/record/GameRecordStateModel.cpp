/*
 * Changes the progress record in memory and saves it. The methods here edit data_ and then call
 * Save, and those that may find nothing to change return before it. Lists of names are edited
 * through EntryList and outfits are turned into JSON by NuvoCharacterRecordData, so the record
 * itself holds plain strings.
 */
#include "game/record/GameRecordStateModel.h"

#include "data/database/StoredRecord.h"
#include "engine/core/Log.h"
#include "game/record/EntryList.h"
#include "presentation/platform/NuvoPlatformSpecialSettings.h"

namespace nuvo {

NUVO_STORED_RECORD(GameRecordData);

GameRecordStateModel::GameRecordStateModel() = default;

void GameRecordStateModel::Change(const std::function<void(GameRecordData&)>& change) {
  change(data_);
  Save();
}

void GameRecordStateModel::AddSceneComplteCount(GameSceneId scene) {
  // A scene that is not in the map yet is inserted with 0 first, so its first completion gives 1.
  ++data_.SceneCompletCount[EnumName(scene)];
  Save();
}

void GameRecordStateModel::AddSceneEntryCount() {
  ++data_.SceneEntryCount;
  Save();
}

bool GameRecordStateModel::firstClickCategory(std::string_view category) const {
  return !EntryList::Contains(data_.firstClickCategory, category);
}

void GameRecordStateModel::setFirstClickCategory(const std::string& category, bool isFirst) {
  // The list holds the categories whose first click is over, hence the negation: isFirst = false
  // adds the category.
  SetListed(data_.firstClickCategory, category, !isFirst);
}

bool GameRecordStateModel::firstEnterScene(GameSceneId scene) const {
  return !EntryList::Contains(data_.firstEnterScenes, EnumName(scene));
}

void GameRecordStateModel::SetFirstEnteredScene(GameSceneId scene, bool isFirst) {
  SetListed(data_.firstEnterScenes, EnumName(scene), !isFirst);
}

void GameRecordStateModel::SetFinishedPhotoGestureTips(const std::string& tip) {
  // Appends in the form that EntryList::Split reads, without looking for the tip among those
  // already there.
  data_.finishedPhotoGestureTips += ";" + tip;
  Save();
}

void GameRecordStateModel::SetCharacterRecord(GameCharacterTypes type, const std::vector<std::string>& itemIds) {
  // The type is stored by its name, which the JSON constructor checks against the enums when the
  // outfit is read back. The new outfit replaces the old one whole.
  data_.characterRecordData = NuvoCharacterRecordData(EnumName(type), itemIds).ToJsonString();
  Save();
}

void GameRecordStateModel::SetBoyCharacterRecord(GameBoyCharaterTypes type, const std::vector<std::string>& itemIds) {
  data_.characterBoyRecordData = NuvoCharacterRecordData(EnumName(type), itemIds).ToJsonString();
  Save();
}

void GameRecordStateModel::AddShowRecordData(std::string record) {
  data_.showRecordList.push_back(std::move(record));
  Save();
}

void GameRecordStateModel::RemoveShowRecordData(int index) {
  if (index < 0 || index >= std::ssize(data_.showRecordList))
    return Log::Error("There is no saved performance {}", index);
  // Later performances move down by one, so an index kept from before the call may now mean
  // another one.
  data_.showRecordList.erase(data_.showRecordList.begin() + index);
  Save();
}

bool GameRecordStateModel::AppIsNewInstalled() {
  if (data_.appVersion >= NuvoCurrentBundleVersion::version) return false;
  data_.appVersion = NuvoCurrentBundleVersion::version;
  Save();
  return true;
}

void GameRecordStateModel::setCanRateus(bool value, bool save) {
  data_.canRateUs = value;
  // Without save the value stays in memory until some other change saves the record.
  if (save) Save();
}

void GameRecordStateModel::SetString(const std::string& key, std::string value) {
  data_.stringKeyValueDic[key] = std::move(value);
  Save();
}

void GameRecordStateModel::SetListed(std::string& entryList, const std::string& entry, bool listed) {
  // Nothing to do if the entry is already in the wanted state, which also spares a save.
  if (EntryList::Contains(entryList, entry) == listed) return;
  std::vector<std::string> entries = EntryList::Split(entryList);
  if (listed) {
    entries.push_back(entry);
  } else {
    // Removes all copies of the entry: ";Map;Dress;Map" without "Map" becomes ";Dress".
    std::erase(entries, entry);
  }
  entryList = EntryList::Join(entries);
  Save();
}

}  // namespace nuvo
