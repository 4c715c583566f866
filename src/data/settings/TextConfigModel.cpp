/*
 * Finds the text for a key in the player's current language.
 */
#include "data/settings/TextConfigModel.h"

#include "data/database/StoredRecord.h"
#include "data/settings/SettingsStateModel.h"

namespace nuvo {

NUVO_STORED_RECORD(TextConfigData);

std::string TextConfigData::ToLogString() const {
  return fmt::format("TextConfigData: Id:{}, Key: {}, Value: {}, Lang:{}", id, key, value, lang);
}

std::string TextConfigModel::GetText(std::string_view key) const {
  // Rows are tried in table order, and the first to match both key and language wins over later
  // duplicates.
  for (const TextConfigData& text : configs_)
    if (text.key == key && text.lang == settings->Language()) return text.value;
  return std::string(key);
}

}  // namespace nuvo
