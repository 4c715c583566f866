#pragma once

#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/flow/Context.h"
#include "engine/flow/NamedBindings.h"

namespace nuvo {

/// The outside services, whose implementations the database's binding list chooses by name.
class Providers {
 public:
  /// With every service of the program; see Providers.cpp.
  Providers();

  const NamedBindings& Named() const { return named_; }
  /// Gives each service that has no row yet its null provider.
  void BindNullProviders(Context& context) const {
    for (const auto& bind : nullProviders_) bind(context);
  }

 private:
  template <class Interface, class Null, class... Others>
  void Add() {
    named_.Allow<Interface, Null, Others...>();
    nullProviders_.push_back([](Context& context) {
      if (context.IsBound<Interface>()) return;
      Log::Info(
          "LoadBindingsCommand - no provider for {} loaded from vanta_config json bindings, loading null provider {}",
          TypeName<Interface>(), TypeName<Null>());
      context.Bind<Interface>().template To<Null>().Singleton().Shared();
    });
  }

  NamedBindings named_;
  std::vector<std::function<void(Context&)>> nullProviders_;
};

}  // namespace nuvo
