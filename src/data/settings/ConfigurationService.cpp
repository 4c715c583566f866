/*
 * Reads single entries of the "connection" configuration document as text, asking for the document
 * again on each call.
 */
#include "data/settings/ConfigurationService.h"

#include "kernel/config/Configuration.h"

namespace nuvo {

std::string ConfigurationService::GetConfigParam(std::string_view key) const {
  const DataElement& document = GetConfiguration("connection");
  return document.ContainsKey(key) ? document[key].ToString() : "N/A";
}

}  // namespace nuvo
