#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"

namespace nuvo {

/// Makes implementations of an interface by class name or by the types of their arguments. C++ cannot list classes, so
/// each is registered with the constructor to use. Components need none of this: see Node::Add.
template <class Interface>
class ReflectiveFactory {
 public:
  static_assert(std::is_abstract_v<Interface>, "GetImplementros() only works on interfaces!");

  template <class Class, class... Parameters>
  static void Register() {
    const Maker<Parameters...> make = [](Parameters... given) { return std::make_shared<Class>(std::move(given)...); };
    Service<Constructors>().push_back({TypeName<Class>(), make});
  }

  static std::vector<std::string> Implementors() {
    std::vector<std::string> names;
    for (const Constructor& constructor : Service<Constructors>())
      if (!std::ranges::count(names, constructor.className)) names.push_back(constructor.className);
    return names;
  }

  /// By the first constructor that takes exactly these types; of any class when the name is empty. Null if none does.
  template <class... Parameters>
  static std::shared_ptr<Interface> CreateProvider(std::string_view className = {}, Parameters... parameters) {
    for (const Constructor& constructor : Service<Constructors>()) {
      const auto* make = std::any_cast<Maker<Parameters...>>(&constructor.make);
      if (make && (className.empty() || className == constructor.className)) return (*make)(std::move(parameters)...);
    }
    return nullptr;
  }

  /// A component in the world, which stays its node's; otherwise a new provider.
  static std::shared_ptr<Interface> FindProvider() {
    Interface* found = Node::FindComponent<Interface>();
    return found ? std::shared_ptr<Interface>(found, [](Interface*) {}) : CreateProvider();
  }

 private:
  template <class... Parameters>
  using Maker = std::function<std::shared_ptr<Interface>(Parameters...)>;

  struct Constructor {
    std::string className;
    std::any make;
  };
  struct Constructors : std::vector<Constructor> {};
};

}  // namespace nuvo
