#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/Signal.h"
#include "engine/platform/NativeBridge.h"

namespace nuvo {

/// Asks the platform for run-time permissions, such as "android.permission.CAMERA".
class AndroidPermissionsWrapper {
 public:
  static constexpr std::string_view kNativeClass = "com.brindle.androidpermissionswrapper.AndroidPermissionsWrapper";

  /// Null, with a logged error, when the native side cannot be made; the next call tries again.
  static AndroidPermissionsWrapper* Instance();

  bool CheckSelfPermission(const std::string& permission) const;
  bool ShouldShowRequestPermissionRationale(const std::string& permission) const;
  /// The answer comes between frames, through the event.
  void RequestPermissions(const std::vector<std::string>& permissions) const;

  /// The names, and for each whether it was granted.
  Signal<std::vector<std::string>, std::vector<bool>> OnRequestPermissionsResultEvent;

 private:
  bool Connect();

  std::optional<NativeObject> native_;
};

}  // namespace nuvo
