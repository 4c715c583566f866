#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/flow/Instance.h"

namespace nuvo {

struct SignalListener;

/// Names one listener, for the rare case that it must end before its owner and apart from the owner's others.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<SignalListener> listener) : listener_(std::move(listener)) {}
  void Cancel() const;

 private:
  std::weak_ptr<SignalListener> listener_;
};

/// The part of a signal that does not depend on its arguments.
class SignalBase {
 public:
  using Commands = std::function<void(std::vector<Instance> arguments)>;

  SignalBase() = default;
  SignalBase(const SignalBase&) = delete;
  SignalBase& operator=(const SignalBase&) = delete;

  /// Removes every listener of that owner.
  void Unlisten(const Tracked* owner);
  /// Removes all listeners; commands stay.
  void RemoveAllListeners();
  bool HasListeners() const;
  /// For contexts: runs ahead of the listeners at every dispatch.
  void AttachCommands(Commands commands) { commands_.push_back(std::move(commands)); }

 protected:
  using Callback = std::function<void(const void* arguments)>;

  Subscription Add(const Tracked* owner, Callback callback, bool once);
  void Notify(const void* arguments, std::vector<Instance> (*toInstances)(const void* arguments));

 private:
  std::vector<std::shared_ptr<SignalListener>> listeners_;
  std::vector<Commands> commands_;
};

/// A one-to-many event, as a member (`Signal<int> changed;`) or as a type of its own for contexts
/// (`struct LevelUpSignal : Signal<int> {};`).
///
/// Dispatch is synchronous, in order of adding, over a snapshot: a listener added meanwhile does not hear it, one
/// removed is skipped. A listener ends with its owner (never, for a null owner); its exception is logged. It is a
/// lambda or a member function of the owner, and takes all the arguments or none.
template <class... Args>
class Signal : public SignalBase {
 public:
  template <class Owner, class Listener>
  Subscription Listen(Owner owner, Listener listener) {
    return Add(owner, Erase(owner, std::move(listener)), false);
  }

  template <class Owner, class Listener>
  Subscription ListenOnce(Owner owner, Listener listener) {
    return Add(owner, Erase(owner, std::move(listener)), true);
  }

  /// The arguments are copies, so a listener may change or destroy what they came from.
  void Dispatch(Args... args) {
    const Arguments arguments{args...};
    Notify(&arguments, ToInstances);
  }

 private:
  using Arguments = std::tuple<const Args&...>;

  template <class Owner, class Listener>
  static Callback Erase(Owner owner, Listener listener) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      return Erase(owner, std::bind_front(listener, owner));
    } else if constexpr (std::is_invocable_v<Listener&, const Args&...>) {
      return [listener = std::move(listener)](const void* arguments) mutable {
        std::apply(listener, *static_cast<const Arguments*>(arguments));
      };
    } else {
      return [listener = std::move(listener)](const void*) mutable { listener(); };
    }
  }

  static std::vector<Instance> ToInstances(const void* arguments) {
    return std::apply([](const auto&... each) { return std::vector<Instance>{Instance::Of(each)...}; },
                      *static_cast<const Arguments*>(arguments));
  }
};

}  // namespace nuvo
