/*
 * Finds the SDK's native objects and tells which services the game includes, with both kept in one
 * NativeSdk record. A service is reached by a chain: entry class, instance, service manager,
 * service. The settings must be loaded before IsIncluded() is asked, since until then every
 * service counts as included.
 */
#include "publishing/sdk/NativeService.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace nuvo {

NUVO_RECORD(BRPIncludedServicesSettings, appsFlyer, adjust, analytics, banners, interstitials, rvs, crashTool,
            privacySettings, rateUs, openAds, rvInter, promotion, facebook)

namespace {

struct NativeSdk {
  std::shared_ptr<BRPIncludedServicesSettings> included;
  std::map<std::string, NativeObject> objects;
};

// Stores what `getter` returns under the getter's name, so names must be unique across owners. The
// first SdkService("getAnalytics", ...) thus stores "getInstance", "getServiceManager" and
// "getAnalytics" in turn. A failure is not stored: the next call tries again.
std::optional<NativeObject> Kept(const std::string& getter, std::optional<NativeObject> (*owner)(),
                                 std::string_view failure) {
  auto& objects = Service<NativeSdk>().objects;
  if (const auto kept = objects.find(getter); kept != objects.end()) return kept->second;
  const auto from = owner();
  const auto object = from ? from->CallForObject(getter) : std::nullopt;
  if (object) objects.emplace(getter, *object);
  if (!object && !failure.empty()) Log::Error("{}", failure);
  return object;
}

}  // namespace

void LoadIncludedServices() {
  auto& included = Service<NativeSdk>().included;
  included = Resources::Load<BRPIncludedServicesSettings>("brpIncludedServices");
  if (!included) included = Resources::Load<BRPIncludedServicesSettings>("brpIncludedServices_gp");
}

bool IsIncluded(bool BRPIncludedServicesSettings::* service) {
  const auto& included = Service<NativeSdk>().included;
  return !included || (*included).*service;
}

std::optional<NativeObject> SdkCommunication() {
  return Kept(
      "getInstance", [] { return NativeObject::Find(kSdkEntryClass); },
      "BRPCore::AndroidImpl: could not find class of native android service manager.");
}

// No message of its own: the service that needed the manager logs the failure.
std::optional<NativeObject> SdkServiceManager() { return Kept("getServiceManager", SdkCommunication, ""); }

std::optional<NativeObject> SdkService(const std::string& getter, std::string_view failure) {
  return Kept(getter, SdkServiceManager, failure);
}

}  // namespace nuvo
