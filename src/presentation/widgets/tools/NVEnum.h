#pragma once

#include <string>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace nuvo {

/// The descriptions of one value. An enumeration lists them in a function `std::vector<EnumDesc<E>> Describe(E)`.
template <class E>
struct EnumDesc {
  E value;
  std::vector<std::string> DescList;
};

namespace NVEnum {

/// Empty, with a logged error, when the value has no description of that number.
template <class E>
std::string Get(E value, size_t index) {
  for (const EnumDesc<E>& description : Describe(value))
    if (description.value == value && index < description.DescList.size()) return description.DescList[index];
  Log::Error("Can not found such desc for field `{}` in type `{}`", EnumName(value), TypeName<E>());
  return "";
}

}  // namespace NVEnum
}  // namespace nuvo
