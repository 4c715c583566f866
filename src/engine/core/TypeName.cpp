/*
 * Demangles each type's name once and hands out the stored text.
 */
#include "engine/core/TypeName.h"

#include <boost/core/demangle.hpp>
#include <string_view>
#include <unordered_map>

namespace nuvo {

const std::string& TypeName(const std::type_info& type) {
  static std::unordered_map<const char*, std::string> names;
  // References into an unordered_map survive its growth, so names returned earlier stay valid.
  std::string& name = names[type.name()];
  if (name.empty()) {
    name = boost::core::demangle(type.name());
    // Every occurrence goes, in template arguments too: "nuvo::StarCounterView*" becomes
    // "StarCounterView".
    for (const std::string_view noise : {"nuvo::", "(anonymous namespace)::", "*"})
      for (size_t at; (at = name.find(noise)) != std::string::npos;) name.erase(at, noise.size());
  }
  return name;
}

}  // namespace nuvo
