#include "app/bindings/Providers.h"

#include "kernel/services/AppInfo.h"

namespace nuvo {

// A line for each service: its interface, its null provider, and whatever else the binding list may name.
Providers::Providers() {
  Add<IAppInfo, NullAppInfoService, AppInfoService>();
}

}  // namespace nuvo
