/*
 * Lists the implementations that may stand behind each outside service. Each Add allows the type
 * names for an interface and queues a fallback, which binds the null provider if the interface
 * still has no row when BindNullProviders runs.
 */
#include "app/bindings/Providers.h"

#include "kernel/services/AppInfo.h"
#include "online/social/NullSocialProviders.h"
#include "online/social/SdkSocialProviders.h"
#include "publishing/analytics/AnalyticsService.h"
#include "publishing/banners/BannerAds.h"
#include "publishing/locations/LocationManagers.h"
#include "publishing/notifications/NotificationService.h"
#include "publishing/rateus/RateUsService.h"
#include "publishing/rewarded/RewardedAds.h"
#include "publishing/session/RelayCoreInitializer.h"
#include "publishing/session/RelayServices.h"

namespace nuvo {

// A line for each service: its interface, its null provider, and whatever else the binding list may name.
Providers::Providers() {
  // The first type after the interface is the fallback, so swapping the two would make the other
  // provider the default. Fallbacks run in the order of these lines.
  Add<ILocationManager, NullLocations, RelayLocationManagerProvider>();
  Add<IRelayCoreInitializer, NullRelayCoreInitializer, RelayCoreInitializer>();
  Add<IRelayCoreServices, NullRelayCoreServices, RelayCoreServices>();
  // Only the null provider may be named here, as for INotificationService below, so the binding
  // list has no other implementation to choose.
  Add<ISocialNetworkService, NullSocialNetworkProvider>();
  Add<ISocialService, NullSocialProvider, SocialService>();
  Add<IRewardedAds, NullRewardedAds, RelayRewardedAdsProvider>();
  Add<IBannerAds, NullBannerAds, RelayBannerAdsProvider>();
  Add<IRateUsService, NullRateUsService, RateUsService>();
  Add<IAppInfo, NullAppInfoService, AppInfoService>();
  Add<IShareService, NullShareServiceProvider, ShareService>();
  Add<INotificationService, NullNotificationService>();
  Add<IAnalyticsService, NullAnalyticsProvider, AnalyticsService>();
  Add<ICrashTools, NullRelayCrashTools, RelayCrashTools>();
}

}  // namespace nuvo
