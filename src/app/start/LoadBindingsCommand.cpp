#include "app/start/LoadBindingsCommand.h"

#include "app/bindings/Providers.h"
#include "kernel/log/CoreLogger.h"

namespace nuvo {

void LoadBindingsCommand::Execute() {
  CoreLogger::LogDebug("LoadBindingsCommand", "Execute");
  const Providers providers;
  providers.BindNullProviders(*context);
}

}  // namespace nuvo
