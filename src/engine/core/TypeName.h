#pragma once

#include <string>
#include <typeinfo>

namespace nuvo {

/// A class's name as it is written in game code: "StarCounterView". A pointer type gives its target's name.
const std::string& TypeName(const std::type_info& type);

/// T need not be complete.
template <class T>
const std::string& TypeName() {
  return TypeName(typeid(T*));
}

}  // namespace nuvo
