#pragma once

#include <string>

namespace nuvo {

/// The framework's switches, from the resource "VantaSettingsData" when there is one.
struct VantaSettingsData {
  bool isConnectionEnabled = true;
  bool socialScoreRefreshCoolDownEnabled = true;
  bool isDebugEnabled = true;
  bool isRewardSystemEnabled = true;
  bool isEventSystemEnabled = true;
  /// The module logger's master switch. Change it with SetCoreLoggerEnabled.
  bool isCoreLoggerEnabled = false;
  bool isShowingSessionStartInEditor = false;

  /// The settings of this run. Loading them sets the logger's switch.
  static VantaSettingsData& Instance();

  void SetCoreLoggerEnabled(bool enabled);
  std::string ToString() const;
};

}  // namespace nuvo
