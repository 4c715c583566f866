#pragma once

#include <string>
#include <vector>

#include "data/models/ConfigModel.h"

namespace nuvo {

/// One row of a context, by name, as NamedBindings reads it.
struct BindingData {
  std::string Bind;
  std::string To;
  std::vector<std::string> Options;

  std::string ToString() const;
};
NUVO_RECORD(BindingData, Bind, To, Options);

struct VANTAConfigData {
  std::string id;
  std::vector<BindingData> bindings;

  static const char* GetTableName() { return "vanta_config"; }
  const std::string& GetId() const { return id; }
  std::string ToLogString() const;
};
NUVO_RECORD(VANTAConfigData, id, bindings);

/// Says which implementation each outside service gets.
class VANTAConfigModel : public ConfigModel<VANTAConfigData> {
 public:
  /// Those of the row "Bindings", in the order to apply them.
  std::vector<BindingData> GetBindings() const;
};

}  // namespace nuvo
