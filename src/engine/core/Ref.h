#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace nuvo {

/// Expires when the object that it watches ends.
using Life = std::weak_ptr<const void>;

/// The base of whatever a Ref can point to, and of whatever can own routines, listeners and promise handlers.
class Tracked {
 public:
  Tracked() = default;
  /// A copy has a life of its own.
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() = default;

  Life GetLife() const { return life_; }
  bool IsAlive() const { return life_ != nullptr; }
  /// Something that keeps this object alive while one of its routines runs. By default the routine ends with it
  /// instead.
  virtual std::shared_ptr<const void> KeepAlive() const { return nullptr; }

 protected:
  /// Makes every Ref to this object read as empty, ahead of its destructor.
  void EndLife() { life_.reset(); }

 private:
  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A pointer that does not own, and reads as empty once its target is destroyed. Going through an empty one throws,
/// which is logged and ends only the running callback. T is a Tracked class or an interface of one.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(LifeOf(target)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U& target) : Ref(static_cast<T*>(&target)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : target_(other.Get()), life_(other.GetLife()) {}

  T* Get() const { return life_.expired() ? nullptr : target_; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (life_.expired()) ThrowEmptyRef(typeid(T*));
    return *target_;
  }
  const Life& GetLife() const { return life_; }

  /// Empty unless the target is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

 private:
  static Life LifeOf(T* target) {
    const auto* tracked = dynamic_cast<const Tracked*>(target);
    return tracked ? tracked->GetLife() : Life();
  }

  T* target_ = nullptr;
  Life life_;
};

}  // namespace nuvo
