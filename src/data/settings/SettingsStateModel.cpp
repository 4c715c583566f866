/*
 * Changes the player's settings in memory and saves straight afterwards, passing on the result of
 * the save. The plain switches share one helper, while eligibility for promotion lives in the
 * generic property list.
 */
#include "data/settings/SettingsStateModel.h"

#include "data/database/StoredRecord.h"
#include "util/CollectionExtensions.h"

namespace nuvo {

using ICollectionExtensions::ArrayString;

NUVO_STORED_RECORD(SettingsStateData);

std::string SettingsStateData::ToLogString() const {
  return fmt::format("SettingsStateData: Sound: {}, Music: {}, Vibration: {}, Language: {}\n\tProperties: {}",
                     LogText(sound), LogText(music), LogText(vibration), language.value_or(""),
                     ArrayString(properties));
}

bool SettingsStateModel::SetLanguage(std::string language) {
  data_.language = std::move(language);
  return Save();
}

bool SettingsStateModel::EligibleForPromotion() {
  return GenericPropertyListExtensions::GetBoolProperty(data_.properties, kEligibleProperty);
}

bool SettingsStateModel::SetPromotionEligibility(bool eligible) {
  GenericPropertyListExtensions::SetProperty(data_.properties, kEligibleProperty, eligible);
  return Save();
}

bool SettingsStateModel::Toggle(bool& setting) {
  // The reference points into data_, so the flip must come before Save for the new value to be
  // written.
  setting = !setting;
  return Save();
}

}  // namespace nuvo
