#include "kernel/config/FrameworkResources.h"

#include "kernel/log/CoreLogger.h"

namespace nuvo {

void LogFrameworkMiss(std::string_view name, size_t folder) {
  if (folder + 1 == kFrameworkFolders.size())
    return CoreLogger::LogWarning(LoggerModules::GameApplication, "resource {} not found in framework paths!", name);
  CoreLogger::LogInfo(LoggerModules::GameApplication, "resource {} not found in {}, looking in {}...", name,
                      kFrameworkFolders[folder], kFrameworkFolders[folder + 1]);
}

}  // namespace nuvo
