#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "kernel/services/IService.h"

namespace nuvo {

class IModuleContainer;

/// A large building block: a component on the application's node or below it, initialised in its stage and started
/// when all stages are through.
class IModule {
 public:
  virtual ~IModule() = default;

  /// The module fails, and is never started, unless there is a task and it ends with Done.
  virtual TaskPtr GetInitializer(IModuleContainer& container) = 0;
  virtual void StartModule() {}
  virtual void StopModule() {}
  virtual void Terminate() {}
  virtual void UpdateModule(float timeDelta) {}
  virtual int Stage() const = 0;
};

/// Hands out modules by their exact class, initialising one that is asked for ahead of its stage.
class IModuleContainer {
 public:
  using Handler = std::function<void(TaskEnding, Ref<IModule>)>;

  virtual ~IModuleContainer() = default;

  /// Empty for a module that is absent, failed or still initialising.
  template <class T>
  Ref<T> Get() {
    return Retrieve(TypeName<T>()).template As<T>();
  }

  template <class T>
  void Get(std::function<void(TaskEnding, Ref<T>)> handler) {
    Retrieve(TypeName<T>(), [handler = std::move(handler)](TaskEnding ending, Ref<IModule> module) {
      handler(ending, module.As<T>());
    });
  }

  virtual Ref<IModule> Retrieve(const std::string& className) = 0;
  virtual void Retrieve(const std::string& className, Handler handler) = 0;
  virtual IServiceResolver& GetServiceResolver() const = 0;
  virtual ITaskFactory& GetTaskFactory() const = 0;
};

}  // namespace nuvo
