#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Describe.h"
#include "engine/flow/Routine.h"
#include "engine/platform/Version.h"
#include "engine/resources/Resources.h"

namespace nuvo {

enum class NuvoPlatform { Unknown, iOS, Amazon, GooglePlay, WP8 };
enum class NuvoLanguage { English, ChineseSimplified, Japanese, Korean, ChineseTraditional };
NUVO_ENUM(NuvoLanguage, English, ChineseSimplified, Japanese, Korean, ChineseTraditional);

/// The game's version, as `--version` prints it; saved progress remembers the one it last ran with.
namespace NuvoCurrentBundleVersion {
inline const std::string_view version = Version();
}

/// The studio's answers about the store, the language and the device.
namespace NuvoPlatformSpecialSettings {

inline constexpr NuvoPlatform Platform = NuvoPlatform::GooglePlay;
inline constexpr std::string_view UUID = "Android";
inline constexpr bool IsVideoSupported = false, IsLowEndDevice = false, IsLowResolutionDevice = false;
inline constexpr bool CameraDeviceIsAvailable = true;
inline constexpr std::string_view LocalPathProtocalHeader = "file://", EmbeddedPathProtocalHeader = "";
inline constexpr std::string_view DefaultImageFormat = "png";
inline constexpr std::string_view LowEndDeviceAssetSuffix = "_1x", HightEndDeviceAssetSuffix = "_4x";

NuvoLanguage Language();
bool IsHighResolutionDevice();
inline bool IsHighEndDevice() { return IsHighResolutionDevice(); }
bool IsIOS5();

/// The streaming assets' folder, ending in a slash.
std::string AssetEmbeddedRootUrl();
std::string_view DeviceAssetSuffix();
/// The resource for this kind of screen, or else the plain one.
template <class T>
std::shared_ptr<T> LoadResourceMatchDevice(const std::string& name) {
  const auto matching = Resources::Load<T>(name + std::string(DeviceAssetSuffix()));
  return matching ? matching : Resources::Load<T>(name);
}

bool CanOpenUrl(const std::string& address);
/// In the browser: a desktop has no web view inside the game.
void OpenUrl(const std::string& address, bool forceOutside);

/// Opens the deep address if it can, and otherwise the plain one. These come from a downloaded index, so anything but
/// http and https is refused.
void ShowAppInStore(const std::string& address, const std::string& deepAddress, const std::string& appId);
void ShowAppInStore(const std::string& packageName, const std::string& appId);
/// Empty for an empty package name.
std::string AppStoreUrl(const std::string& packageName, const std::string& appId);
inline std::string AppStoreDeepUrl(const std::string& packageName, const std::string& appId) { return ""; }
bool IsAppInstalled(const std::string& packageName, const std::string& addressScheme);

/// There is no expansion file: it answers false a frame later.
Routine DownloadExpansion(std::function<void(bool)> callback);

}  // namespace NuvoPlatformSpecialSettings
}  // namespace nuvo
