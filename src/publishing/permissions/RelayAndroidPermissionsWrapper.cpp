/*
 * Answers permission questions through the shared AndroidPermissionsWrapper instance and turns its
 * result event into a promise. Each call fetches the instance afresh, so a native side that could
 * not be made earlier can still be picked up later. Without one, both checks answer false and a
 * request resolves at once with an empty result, in which IsGranted finds no name.
 */
#include "publishing/permissions/RelayAndroidPermissionsWrapper.h"

#include <fmt/ranges.h>

#include "publishing/permissions/AndroidPermissionsWrapper.h"

namespace nuvo {
namespace {
constexpr std::string_view kTag = "RelayAndroidPermissionsWrapper";
}

PermissionRequestResult PermissionRequestResult::Create(const std::vector<std::string>& perms,
                                                        const std::vector<bool>& isGranted) {
  PermissionRequestResult result;
  // The two lists pair up by index; at() throws if there are fewer answers than names, and surplus
  // answers are dropped.
  for (size_t i = 0; i < perms.size(); ++i) result.permissions.emplace_back(perms[i], isGranted.at(i));
  return result;
}

bool PermissionRequestResult::IsGranted(std::string_view permission) const {
  for (const auto& [name, granted] : permissions)
    if (name == permission) return granted;
  return false;
}

bool RelayAndroidPermissionsWrapper::IsPermissionGranted(const std::string& permission) {
  Log::Info("{}: IsPermissionGranted :{}", kTag, permission);
  const auto* wrapper = AndroidPermissionsWrapper::Instance();
  return wrapper && wrapper->CheckSelfPermission(permission);
}

bool RelayAndroidPermissionsWrapper::ShouldShowRequestPermissionRationale(const std::string& permission) {
  Log::Info("{}: ShouldShowRequestPermissionRationale :{}", kTag, permission);
  const auto* wrapper = AndroidPermissionsWrapper::Instance();
  return wrapper && wrapper->ShouldShowRequestPermissionRationale(permission);
}

Promise<PermissionRequestResult> RelayAndroidPermissionsWrapper::RequestPermissions(
    const std::vector<std::string>& permissions) {
  Log::Info("{}: RequestPermissions: {}", kTag, fmt::join(permissions, ", "));
  auto* wrapper = AndroidPermissionsWrapper::Instance();
  if (!wrapper) return Promise<PermissionRequestResult>::Resolved({});
  const Promise<PermissionRequestResult> promise;
  // Listening starts before the request goes out, so the answer cannot arrive unheard, and one
  // listener serves one answer.
  wrapper->OnRequestPermissionsResultEvent.ListenOnce(
      nullptr, [promise](const std::vector<std::string>& names, const std::vector<bool>& granted) {
        promise.Resolve(PermissionRequestResult::Create(names, granted));
      });
  wrapper->RequestPermissions(permissions);
  return promise;
}

}  // namespace nuvo
