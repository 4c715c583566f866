#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/TypeName.h"
#include "engine/flow/Binding.h"

namespace nuvo {

/// The pairs of key and class that data may bind by name.
class NamedBindings {
 public:
  /// Allows Key to be bound to each of the classes.
  template <class Key, class... Classes>
  NamedBindings& Allow() {
    ((rows_[{TypeName<Key>(), TypeName<Classes>()}] = Row{Row::KeysOf<Classes, Key>(), Row::Make<Classes>}), ...);
    return *this;
  }

  /// Adds the rows of `[{"Bind": "IFoo", "To": "Foo", "Options": ["ToSingleton", "CrossContext"]}]`. A dotted prefix of
  /// a name is ignored. Throws InjectionError for bad text, an unknown pair or an unknown option.
  void BindFromJson(Context& context, std::string_view text) const;

 private:
  std::map<std::pair<std::string, std::string>, Row> rows_;
};

}  // namespace nuvo
