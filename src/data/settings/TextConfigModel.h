#pragma once

#include <string>
#include <string_view>

#include "data/models/ConfigModel.h"

namespace nuvo {

class SettingsStateModel;

struct TextConfigData {
  std::string id;
  std::string key;
  std::string value;
  std::string lang;

  static const char* GetTableName() { return "text_config"; }
  const std::string& GetId() const { return id; }
  std::string ToLogString() const;
};
NUVO_RECORD(TextConfigData, id, key, value, lang);

class TextConfigModel : public ConfigModel<TextConfigData> {
 public:
  /// In the language of the settings; the key itself when there is no such text.
  std::string GetText(std::string_view key) const;

 private:
  Inject<SettingsStateModel> settings{this};
};

}  // namespace nuvo
