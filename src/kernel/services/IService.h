#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "kernel/tasks/ITaskFactory.h"

namespace nuvo {

class IServiceResolver;

/// A provider of kernel services: it serves each interface that its class implements. The class must be Tracked.
class IService {
 public:
  virtual ~IService() = default;
  /// The provider counts as ready when this task ends with Done.
  virtual TaskPtr GetInitializer(IServiceResolver& resolver) = 0;
};

/// A service interface, as a value.
struct ServiceType {
  std::string name;
  bool (*isServedBy)(IService& provider);

  template <class T>
  static ServiceType Of() {
    return {TypeName<T>(), [](IService& provider) { return dynamic_cast<T*>(&provider) != nullptr; }};
  }
};

/// Answers a service interface with the first provider whose initialiser succeeds, and remembers it.
class IServiceResolver {
 public:
  using Handler = std::function<void(TaskEnding, Ref<IService>)>;

  virtual ~IServiceResolver() = default;

  /// Runs initialisers inside this call. Empty when nothing serves T.
  template <class T>
  Ref<T> Get() {
    return Resolve(ServiceType::Of<T>()).template As<T>();
  }

  /// Runs initialisers over frames. The handler gets Cancelled and an empty Ref when nothing serves T.
  template <class T>
  void Get(std::function<void(TaskEnding, Ref<T>)> handler) {
    Resolve(ServiceType::Of<T>(), [handler = std::move(handler)](TaskEnding ending, Ref<IService> provider) {
      handler(ending, provider.As<T>());
    });
  }

  virtual Ref<IService> Resolve(const ServiceType& service) = 0;
  virtual void Resolve(const ServiceType& service, Handler handler) = 0;
  virtual std::vector<Ref<IService>> ActiveProviders() const = 0;
  /// The dormant ones, then the active ones.
  virtual std::vector<Ref<IService>> Providers() const = 0;
  virtual ITaskFactory& GetTaskFactory() const = 0;
};

/// The base of providers that need no preparation.
class NullService : public IService, public Tracked {
 public:
  TaskPtr GetInitializer(IServiceResolver& resolver) override {
    return resolver.GetTaskFactory().FromEnumerableAction(EnumerableAction::NullAction);
  }
};

}  // namespace nuvo
