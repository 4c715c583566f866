#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/platform/NativeBridge.h"

namespace nuvo {

inline constexpr std::string_view kSdkEntryClass = "com.brindle.brplugins.brpcore.BRPCommunicationInterface";
inline constexpr std::string_view kSdkAppLauncherClass = "com.brindle.brplugins.brpcore.common.BRPAppLauncher";
/// The node that the native side addresses its messages to.
inline constexpr std::string_view kSdkNodeName = "BRPluginsSceneObject";

/// Which of the SDK's services the game ships with. Without the resource, all.
struct BRPIncludedServicesSettings {
  bool appsFlyer = false, adjust = false, analytics = false, banners = false, interstitials = false, rvs = false,
       crashTool = false, privacySettings = false, rateUs = false, openAds = false, rvInter = false, promotion = false,
       facebook = false;
};

/// Reads the settings, which then hold for the run.
void LoadIncludedServices();
bool IsIncluded(bool BRPIncludedServicesSettings::* service);

/// Each is fetched at first use and kept for the run; nothing, with a logged error, when the native side lacks it.
std::optional<NativeObject> SdkCommunication();
std::optional<NativeObject> SdkServiceManager();
/// `failure` is what to log when the manager's `getter` gives nothing.
std::optional<NativeObject> SdkService(const std::string& getter, std::string_view failure);

/// The record in a message's text; what is malformed or missing keeps its default.
template <class T>
T ReadSdkMessage(const std::string& text) {
  try {
    return FromJsonText<T>(text);
  } catch (const JsonError&) {
    return {};
  }
}

}  // namespace nuvo
