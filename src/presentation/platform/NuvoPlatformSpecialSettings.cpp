/*
 * Answers questions about language, screen and store for Android, partly from the engine and
 * partly through NuvoCommonAndroid. Store pages pass through one function that checks the address
 * before anything is opened.
 */
#include "presentation/platform/NuvoPlatformSpecialSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Http.h"
#include "presentation/platform/NuvoCommonAndroid.h"

namespace nuvo::NuvoPlatformSpecialSettings {
namespace {

bool IsWebAddress(std::string_view address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

// "zh_CN" must match whole, the others by their beginning: "ja_JP" gives Japanese and "zh_HK"
// traditional Chinese. Whatever matches nothing, such as the "en-US" used without the plug-in,
// gives English.
NuvoLanguage Language() {
  const std::string code = NuvoCommonAndroid::GetCurrentLanguage();
  if (code == "zh_CN") return NuvoLanguage::ChineseSimplified;
  if (code.starts_with("ja")) return NuvoLanguage::Japanese;
  if (code.starts_with("ko")) return NuvoLanguage::Korean;
  if (code.starts_with("zh_TW") || code.starts_with("zh_HK")) return NuvoLanguage::ChineseTraditional;
  return NuvoLanguage::English;
}

// Exactly 1024 does not count as high. At 1080 the suffix is "_4x", so LoadResourceMatchDevice
// tries "icon_4x" before "icon".
bool IsHighResolutionDevice() { return Screen::Height() > 1024; }

bool IsIOS5() { return Application::OperatingSystem().starts_with("iPhone OS 5"); }

std::string AssetEmbeddedRootUrl() {
  return fmt::format("{}{}/", EmbeddedPathProtocalHeader, StreamingAssetsFolder().string());
}

std::string_view DeviceAssetSuffix() { return IsHighResolutionDevice() ? HightEndDeviceAssetSuffix : ""; }

bool CanOpenUrl(const std::string& address) { return !address.empty() && NuvoCommonAndroid::CanOpenUrl(address); }

void OpenUrl(const std::string& address, bool) { Service<Application>().OpenUrl(address); }

void ShowAppInStore(const std::string& address, const std::string& deepAddress, const std::string&) {
  // The deep address must be a web address and one the device says it can open; the plain one
  // needs only the first.
  if (IsWebAddress(deepAddress) && CanOpenUrl(deepAddress)) return OpenUrl(deepAddress, true);
  if (IsWebAddress(address)) return OpenUrl(address, false);
  Log::Warning("The store page \"{}\" is not a web address and stays closed", address);
}

void ShowAppInStore(const std::string& packageName, const std::string& appId) {
  // AppStoreDeepUrl is empty here, so the plain store page is used. An empty package name makes
  // that empty too, which ends in the warning.
  ShowAppInStore(AppStoreUrl(packageName, appId), AppStoreDeepUrl(packageName, appId), appId);
}

std::string AppStoreUrl(const std::string& packageName, const std::string&) {
  // Encoding keeps characters such as "&" inside the id instead of starting another query
  // parameter.
  return packageName.empty() ? "" : "https://play.google.com/store/apps/details?id=" + PercentEncode(packageName);
}

bool IsAppInstalled(const std::string& packageName, const std::string&) {
  return !packageName.empty() && NuvoCommonAndroid::IsAppInstalled(packageName);
}

Routine DownloadExpansion(std::function<void(bool)> callback) {
  // The wait keeps the callback from running in the frame in which the routine starts.
  co_await NextFrame();
  callback(false);
}

}  // namespace nuvo::NuvoPlatformSpecialSettings
