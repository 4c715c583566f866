#pragma once

#include <string_view>

#include "kernel/config/DataElement.h"
#include "kernel/services/IService.h"

namespace nuvo {

/// The document "Config/<id>", or the null element. Its copies in the framework folders are merged key by key, the
/// most specific winning, and kept for the run. One outside those folders, as a player's own content folder may have,
/// wins over them all. A copy that is not JSON is logged and skipped.
DataElement& GetConfiguration(std::string_view id);

/// Sets the module logger's thresholds from the document "logger": module names to severity names.
void LoadLoggerConfig();

class IConfigurationService {
 public:
  virtual ~IConfigurationService() = default;
  virtual DataElement& GetConfiguration(std::string_view id) = 0;
};

class ConfigurationServiceAdaptor : public NullService, public IConfigurationService {
 public:
  DataElement& GetConfiguration(std::string_view id) override { return nuvo::GetConfiguration(id); }
};

}  // namespace nuvo
