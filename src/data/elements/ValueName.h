#pragma once

#include <string>
#include <type_traits>

#include "engine/core/Describe.h"

namespace nuvo {

/// A parameter that takes a text or a value of any enumeration, which then stands for its name.
struct ValueName {
  ValueName(std::string name) : text(std::move(name)) {}
  ValueName(const char* name) : text(name) {}
  template <class Enum>
    requires std::is_enum_v<Enum>
  ValueName(Enum value) : text(EnumName(value)) {}

  std::string text;
};

}  // namespace nuvo
