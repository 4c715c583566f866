#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/flow/Binding.h"
#include "engine/flow/Command.h"
#include "engine/flow/Inject.h"
#include "engine/flow/Signal.h"

namespace nuvo {

struct InjectionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A table of rows that answer requests by type, and of commands that answer signals. A context sees its own rows,
/// then those shared along its chain. It answers `Context` with itself. Only tables, tests and the few classes that
/// bind at run time need this header; the rest need Inject.h.
class Context : public Tracked {
 public:
  /// With a `root`, this context joins it and shares its shared rows.
  explicit Context(Context* root = nullptr);
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context() override;

  /// The oldest context that still lives.
  static Ref<Context> First();

  /// Adds a row, replacing one of the same key and scope: `Bind<IGameDB>().To<GameDB>().Singleton().Shared();`.
  /// Without To the key's own class is made; without Singleton, one per request. Several keys share one row.
  template <class... Keys>
  Binding<Keys...> Bind() {
    return Binding<Keys...>(*this);
  }

  template <class Key>
  bool IsBound() const {
    return IsBound(typeid(Key*));
  }

  /// Removes the row that this context would answer from. Those who hold its singleton keep it.
  template <class Key>
  void Unbind() {
    Unbind(typeid(Key*));
  }

  /// A singleton or a value. Throws InjectionError, naming the key, when there is no such row.
  template <class Key>
  Key& Get() {
    return *static_cast<Key*>(GetKept(typeid(Key*)));
  }

  /// A new instance from a row that makes one per request.
  template <class Key>
  std::shared_ptr<Key> GetNew() {
    const Instance instance = Resolve(typeid(Key*));
    return {instance.owner, static_cast<Key*>(instance.pointer)};
  }

  /// Makes and injects an object that has no row.
  template <class T, class... Args>
  std::shared_ptr<T> Make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    InjectInto(*object);
    return object;
  }

  /// Fills the object's members, from `overrides` before the rows, and then calls OnInjected if it never has.
  void InjectInto(Injectable& object, std::span<const Instance> overrides = {});

  /// The command row of a signal, which gets a local singleton row if it has none.
  template <class SignalType>
  CommandRow& On() {
    if (!IsBound<SignalType>()) Bind<SignalType>().Singleton();
    return CommandsOf(Get<SignalType>());
  }

  /// Runs `mediate` for each view of exactly that class that joins this context. See Mediate in View.h.
  void AddMediation(const std::type_info& view, std::function<void(Injectable& view)> mediate);
  void RunMediation(Injectable& view);

  bool IsBound(const std::type_info& key) const;
  void Unbind(const std::type_info& key);
  Instance Resolve(const std::type_info& key);
  void Add(Row row);
  /// The keys of every row that this context sees.
  std::vector<const std::type_info*> Keys() const;

 private:
  struct Rows;

  void* GetKept(const std::type_info& key);
  CommandRow& CommandsOf(SignalBase& signal);

  std::shared_ptr<Rows> shared_, local_;
  std::map<const SignalBase*, std::unique_ptr<CommandRow>> commands_;
  std::multimap<std::type_index, std::function<void(Injectable&)>> mediations_;
};

}  // namespace nuvo
