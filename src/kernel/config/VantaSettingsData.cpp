#include "kernel/config/VantaSettingsData.h"

#include "engine/core/Service.h"
#include "engine/resources/Resources.h"
#include "kernel/log/CoreLogger.h"

namespace nuvo {

NUVO_RECORD(VantaSettingsData, isConnectionEnabled, socialScoreRefreshCoolDownEnabled, isDebugEnabled,
            isRewardSystemEnabled, isEventSystemEnabled, isCoreLoggerEnabled, isShowingSessionStartInEditor)

namespace {

struct LoadedSettings {
  VantaSettingsData settings;

  LoadedSettings() {
    if (const auto shipped = Resources::Load<VantaSettingsData>("VantaSettingsData")) settings = *shipped;
    CoreLogger::SetEnabled(settings.isCoreLoggerEnabled);
  }
};

}  // namespace

VantaSettingsData& VantaSettingsData::Instance() { return Service<LoadedSettings>().settings; }

void VantaSettingsData::SetCoreLoggerEnabled(bool enabled) {
  isCoreLoggerEnabled = enabled;
  CoreLogger::SetEnabled(enabled);
}

std::string VantaSettingsData::ToString() const {
  return fmt::format("isConnectionEnabled:{}", isConnectionEnabled ? "True" : "False");
}

}  // namespace nuvo
