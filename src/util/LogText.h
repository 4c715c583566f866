#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Describe.h"

namespace nuvo {

/// A value as log lines show it: by its ToString or ToLogString, an enumeration by name, and "null" for an empty
/// pointer or optional.
template <class T>
std::string LogText(const T& value) {
  if constexpr (requires { value.ToString(); })
    return value.ToString();
  else if constexpr (requires { value.ToLogString(); })
    return value.ToLogString();
  else if constexpr (std::is_same_v<T, bool>)
    return value ? "True" : "False";
  else if constexpr (std::is_enum_v<T>)
    return EnumName(value);
  else if constexpr (std::is_convertible_v<T, std::string_view>)
    return std::string(value);
  else if constexpr (requires { *value; })
    return value ? LogText(*value) : "null";
  else if constexpr (requires { value.second; })
    return fmt::format("[{}, {}]", LogText(value.first), LogText(value.second));
  else
    return fmt::format("{}", value);
}

}  // namespace nuvo
