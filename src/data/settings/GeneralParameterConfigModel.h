#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/models/ConfigModel.h"

namespace nuvo {

struct GeneralParameterConfigData {
  std::string id;
  /// "string", "int", "float" or "bool".
  std::string type;
  std::string value;
  /// For the people who edit the table.
  std::string description;

  static const char* GetTableName() { return "general_parameter_config"; }
  const std::string& GetId() const { return id; }
  std::string ToLogString() const;
};
NUVO_RECORD(GeneralParameterConfigData, id, type, value, description);

/// Typed tunables. A missing row or one of another type gives a warning and the fallback; a value that does not parse
/// gives the fallback alone.
class GeneralParameterConfigModel : public ConfigModel<GeneralParameterConfigData> {
 public:
  std::string GetString(std::string_view id, std::string_view fallback) const;
  int GetInt(std::string_view id, int fallback) const;
  float GetFloat(std::string_view id, float fallback) const;
  bool GetBool(std::string_view id, bool fallback) const;

 private:
  std::optional<std::string> ValueOf(std::string_view id, std::string_view type, std::string_view getter) const;
};

}  // namespace nuvo
