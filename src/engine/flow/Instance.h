#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Ref.h"

namespace nuvo {

/// An object of some type, as contexts hand it around: what a row answers, or one argument of a signal.
struct Instance {
  /// The type of a pointer to it, which unlike its own type needs no definition.
  const std::type_info* key = nullptr;
  void* pointer = nullptr;
  Life life;
  /// Set when whoever receives the instance shares in owning it.
  std::shared_ptr<void> owner;

  void* Get() const { return life.expired() ? nullptr : pointer; }

  template <class T>
  static Instance Of(const std::shared_ptr<T>& shared) {
    const auto object = std::const_pointer_cast<std::remove_const_t<T>>(shared);
    return {&typeid(std::remove_const_t<T>*), object.get(), object, object};
  }
  template <class T>
  static Instance Of(const Ref<T>& ref) {
    return {&typeid(T*), ref.Get(), ref.GetLife()};
  }
  template <class T>
  static Instance Of(const T& value) {
    return Of(std::make_shared<T>(value));
  }
};

}  // namespace nuvo
