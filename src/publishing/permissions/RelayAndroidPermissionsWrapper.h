#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/flow/Promise.h"

namespace nuvo {

struct PermissionRequestResult {
  /// In the order in which the platform reported them.
  std::vector<std::pair<std::string, bool>> permissions;

  static PermissionRequestResult Create(const std::vector<std::string>& perms, const std::vector<bool>& isGranted);
  /// False for a name that the answer did not have.
  bool IsGranted(std::string_view permission) const;
};

class IAndroidPermissionWrapper {
 public:
  virtual ~IAndroidPermissionWrapper() = default;
  virtual bool IsPermissionGranted(const std::string& permission) = 0;
  virtual bool ShouldShowRequestPermissionRationale(const std::string& permission) = 0;
  /// Resolved by the next answer, whichever request that belongs to.
  virtual Promise<PermissionRequestResult> RequestPermissions(const std::vector<std::string>& permissions) = 0;
};

/// Where the platform has no permission wrapper, nothing is granted.
class RelayAndroidPermissionsWrapper : public IAndroidPermissionWrapper {
 public:
  bool IsPermissionGranted(const std::string& permission) override;
  bool ShouldShowRequestPermissionRationale(const std::string& permission) override;
  Promise<PermissionRequestResult> RequestPermissions(const std::vector<std::string>& permissions) override;
};

}  // namespace nuvo
