#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/flow/Inject.h"
#include "engine/flow/Instance.h"

namespace nuvo {

/// One row of a context.
struct Row {
  struct Key {
    const std::type_info* type;
    /// From the row's object to this key's part of it.
    void* (*cast)(void* object);
  };
  struct Made {
    std::shared_ptr<void> object;
    Injectable* injectable;
  };

  std::vector<Key> keys;
  /// Null in a value row.
  Made (*make)() = nullptr;
  /// The value, or the singleton once it is made.
  Instance instance;
  bool singleton = false;
  bool shared = false;

  template <class T>
  static Made Make() {
    auto object = std::make_shared<T>();
    if constexpr (std::is_convertible_v<T*, Injectable*>) return {object, object.get()};
    return {object, nullptr};
  }

  template <class T, class... Keys>
  static std::vector<Key> KeysOf() {
    return {Key{&typeid(Keys*), [](void* object) -> void* { return static_cast<Keys*>(static_cast<T*>(object)); }}...};
  }
};

void AddRow(Context& context, Row row);

/// A row being written; it is added at the end of the statement.
template <class First, class... Others>
class Binding {
 public:
  explicit Binding(Context& context) : context_(context) {
    row_.keys = Row::KeysOf<First, First>();
    if constexpr (std::is_default_constructible_v<First>) row_.make = Row::Make<First>;
  }
  Binding(const Binding&) = delete;
  ~Binding() { AddRow(context_, std::move(row_)); }

  template <class T>
  Binding& To() {
    row_.keys = Row::KeysOf<T, First, Others...>();
    row_.make = Row::Make<T>;
    return *this;
  }

  /// The row shares in owning the value.
  template <class T>
  Binding& ToValue(std::shared_ptr<T> value) {
    return Value<T>(Instance::Of(value));
  }

  /// Injected members read as empty once the value is destroyed. An empty Ref is bound as an empty value.
  template <class T>
  Binding& ToValue(Ref<T> value) {
    return Value<T>(Instance::Of(value));
  }

  /// A value that is not Tracked must outlive the context.
  template <class T>
  Binding& ToValue(T* value) {
    if constexpr (std::is_polymorphic_v<T>)
      if (const Ref<T> tracked = value) return ToValue(tracked);
    return ToValue(std::shared_ptr<T>(value, [](T*) {}));
  }

  /// One instance, made at the first request and injected by the context that asks.
  Binding& Singleton() {
    row_.singleton = true;
    return *this;
  }

  /// Answered in every context of the chain.
  Binding& Shared() {
    row_.shared = true;
    return *this;
  }

 private:
  template <class T>
  Binding& Value(Instance value) {
    row_.keys = Row::KeysOf<T, First, Others...>();
    row_.make = nullptr;
    row_.instance = std::move(value);
    return *this;
  }

  Context& context_;
  Row row_;
};

}  // namespace nuvo
