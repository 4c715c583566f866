#include "app/bindings/Providers.h"

#include "kernel/services/AppInfo.h"
#include "presentation/sdk/IRelayCoreServices.h"

namespace nuvo {

// A line for each service: its interface, its null provider, and whatever else the binding list may name.
Providers::Providers() {
  Add<IAppInfo, NullAppInfoService, AppInfoService>();
  Add<IRelayCoreServices, NullRelayCoreServices>();
}

}  // namespace nuvo
