#pragma once

#include <string>
#include <string_view>

#include "kernel/config/Configuration.h"

namespace nuvo {

/// A key of the configuration document "connection", as text.
inline std::string ConnectionSetting(std::string_view key, std::string_view fallback = "") {
  const DataElement& value = GetConfiguration("connection")[key];
  return value.IsNull() ? std::string(fallback) : value.ToString();
}

}  // namespace nuvo
