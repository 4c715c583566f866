#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentRegistry.h"

/// Classes by name. The only ones that the program knows so are the components that content may name.
namespace nuvo::ReflectionUtils {

/// On no node yet. Null for an unknown or abstract class.
inline std::unique_ptr<Component> Create(std::string_view typeName) { return ComponentRegistry::Make(typeName); }

/// Names are unique, so there is one at most.
inline std::vector<const ComponentClass*> FindTypes(std::string_view name) {
  const ComponentClass* found = ComponentRegistry::Find(name);
  return found ? std::vector{found} : std::vector<const ComponentClass*>();
}

/// The same, of the classes that derive from Base and can be made.
template <class Base>
std::vector<const ComponentClass*> FindTypes(std::string_view name) {
  return dynamic_cast<Base*>(Create(name).get()) ? FindTypes(name) : std::vector<const ComponentClass*>();
}

}  // namespace nuvo::ReflectionUtils
