#pragma once

#include "engine/scene/Component.h"
#include "kernel/services/IService.h"

namespace nuvo {

/// The base of providers that are components on the application's node or below it.
class ComponentService : public Component, public IService {
 public:
  TaskPtr GetInitializer(IServiceResolver& resolver) override {
    taskFactory_ = &resolver.GetTaskFactory();
    return taskFactory_->FromEnumerableAction([this, &resolver] { return InitService(resolver); });
  }

 protected:
  virtual Routine InitService(IServiceResolver& resolver) { co_return; }

  Ref<ITaskFactory> taskFactory_;
};

}  // namespace nuvo
