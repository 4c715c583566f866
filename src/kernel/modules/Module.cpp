/*
 * Keeps the container and its service resolver before wrapping ModuleInitializer in a task, so the
 * routine can use both.
 */
#include "kernel/modules/Module.h"

#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NUVO_COMPONENT(Module, loadingStage);

TaskPtr Module::GetInitializer(IModuleContainer& container) {
  moduleContainer_ = &container;
  serviceResolver_ = &container.GetServiceResolver();
  return FromEnumerableAction([this] { return ModuleInitializer(); });
}

}  // namespace nuvo
