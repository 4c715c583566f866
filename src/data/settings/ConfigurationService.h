#pragma once

#include <string>
#include <string_view>

namespace nuvo {

/// The entries of the document "connection", as text.
class ConfigurationService {
 public:
  /// "N/A" when there is no such entry.
  std::string GetConfigParam(std::string_view key) const;
  std::string GetServerUrl() const { return GetConfigParam("server"); }
};

}  // namespace nuvo
