/*
 * Turns the configured binding list into rows of the context, one binding at a time.
 */
#include "app/start/LoadBindingsCommand.h"

#include "app/bindings/Providers.h"
#include "data/settings/VANTAConfigModel.h"
#include "engine/core/Json.h"
#include "kernel/log/CoreLogger.h"

namespace nuvo {

void LoadBindingsCommand::Execute() {
  CoreLogger::LogDebug("LoadBindingsCommand", "Execute");
  const Providers providers;
  for (const BindingData& binding : vantaConfigModel->GetBindings()) {
    try {
      // BindFromJson gets a list holding just this binding, so an exception costs one row and not
      // the rest.
      providers.Named().BindFromJson(*context, ToJsonText(std::vector{binding}));
      Log::Info("BindingLoading - Successfully binded: {}", binding.ToString());
    } catch (const std::exception& error) {
      Log::Warning("BindingLoading - did not load binding: {}: {}", binding.ToString(), error.what());
    }
  }
  // Must follow the loop: run earlier, the null providers would already occupy the interfaces that
  // the list is meant to fill.
  providers.BindNullProviders(*context);
}

}  // namespace nuvo
