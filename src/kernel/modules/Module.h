#pragma once

#include "kernel/modules/IModule.h"
#include "kernel/tasks/TaskFactory.h"

namespace nuvo {

/// The base of modules whose initialisation is a routine.
class Module : public TaskFactory, public IModule {
 public:
  int loadingStage = 0;

  TaskPtr GetInitializer(IModuleContainer& container) override;
  int Stage() const override { return loadingStage; }

 protected:
  /// An exception that leaves it fails the module.
  virtual Routine ModuleInitializer() = 0;

  Ref<IModuleContainer> moduleContainer_;
  Ref<IServiceResolver> serviceResolver_;
};

}  // namespace nuvo
