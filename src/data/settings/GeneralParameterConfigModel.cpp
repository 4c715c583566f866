/*
 * Turns rows of a text table into typed values. The getters hand their type name to one shared
 * lookup, which answers the row's raw text only when the row declares that same type. All but the
 * string getter then parse that text, so a fallback can come from either stage.
 */
#include "data/settings/GeneralParameterConfigModel.h"

#include "data/database/StoredRecord.h"
#include "kernel/log/CoreLogger.h"
#include "util/ValueText.h"

namespace nuvo {

NUVO_STORED_RECORD(GeneralParameterConfigData);

std::string GeneralParameterConfigData::ToLogString() const {
  return fmt::format("GeneralParameterConfigData: Id:{}, Type:{}, Value:{}, Description:{}", id, type, value,
                     description);
}

std::string GeneralParameterConfigModel::GetString(std::string_view id, std::string_view fallback) const {
  return ValueOf(id, "string", "GetString").value_or(std::string(fallback));
}

int GeneralParameterConfigModel::GetInt(std::string_view id, int fallback) const {
  // An empty text stands for a row that could not be used, and takes the same path through the
  // parser to the fallback.
  return ParseInt(ValueOf(id, "int", "GetInt").value_or("")).value_or(fallback);
}

float GeneralParameterConfigModel::GetFloat(std::string_view id, float fallback) const {
  return ParseFloat(ValueOf(id, "float", "GetFloat").value_or("")).value_or(fallback);
}

bool GeneralParameterConfigModel::GetBool(std::string_view id, bool fallback) const {
  return ParseBool(ValueOf(id, "bool", "GetBool").value_or("")).value_or(fallback);
}

std::optional<std::string> GeneralParameterConfigModel::ValueOf(std::string_view id, std::string_view type,
                                                                std::string_view getter) const {
  const GeneralParameterConfigData* row = FindConfig(id);
  // The declared type decides, not the look of the value: a row of type "int" holding "3" is
  // refused to GetFloat.
  if (row && row->type == type) return row->value;
  if (row) {
    CoreLogger::LogWarning(Tag(), "{}: called for id=\"{}\" that stored as type={}. Returning default value.", getter,
                           id, row->type);
  } else {
    CoreLogger::LogWarning(Tag(), "{}: id=\"{}\" not found. Returning default value.", getter, id);
  }
  return {};
}

}  // namespace nuvo
