/*
 * Binds the rows for analytics, sessions, locations, rewarded ads, banners and rating. The main
 * context gets the signals and the commands that answer requests; the game context gets the
 * rating, parents and notification rows and its own choice of analytics. A request signal runs a
 * command, while the shown, closed and similar signals mostly carry news to whoever listens.
 */
#include "app/bindings/Rows.h"
#include "game/parents/RateUsPrompt.h"
#include "kernel/context/BinderExtensions.h"
#include "kernel/context/LifecycleSignals.h"
#include "publishing/analytics/AnalyticsService.h"
#include "publishing/banners/BannerAds.h"
#include "publishing/locations/LocationCommands.h"
#include "publishing/locations/PopupHandle.h"
#include "publishing/moreapps/MoreAppsSignals.h"
#include "publishing/notifications/NotificationService.h"
#include "publishing/permissions/RelayAndroidPermissionsWrapper.h"
#include "publishing/privacy/ParentsPages.h"
#include "publishing/rateus/RateUsDialog.h"
#include "publishing/rateus/RateUsService.h"
#include "publishing/rateus/RateUsSignals.h"
#include "publishing/rewarded/RewardedAdCommands.h"
#include "publishing/rewarded/RewardedAds.h"
#include "publishing/session/RelayCoreInitializer.h"
#include "publishing/session/RelayServices.h"

namespace nuvo {

void Rows::BindPublishingMain(Context& main) {
  // This row is for code that injects the class itself. The interface IAnalyticsService is bound
  // separately, by Providers or by BindPublishing.
  main.Bind<AnalyticsService>().Singleton().Shared();
  main.Bind<RateUsStateModel>().Singleton().Shared();
  main.Bind<NotificationClickedSignal>().Singleton().Shared();
  main.Bind<NotificationsReceivedSignal>().Singleton().Shared();
  main.Bind<IAndroidPermissionWrapper>().To<RelayAndroidPermissionsWrapper>().Singleton().Shared();
  main.Bind<IAudience>().To<RelayAudienceProvider>();

  main.Bind<RelaySessionStartSignal>().Singleton().Shared();
  main.Bind<RelayRestartAppSignal>().Singleton().Shared();
  main.On<RelaySessionStartSignal>().Run<ShowSessionStartCommand>();
  // The same command answers two signals: every RelaySessionStartSignal, and the first scene a
  // single time. Once applies to this line alone, so later sessions still run the command.
  main.On<FirstSceneLoadedSignal>().Run<ShowSessionStartCommand>().Once();

  // Not a Singleton, unlike the signals below, so its users are not all made to hold one common
  // handle.
  main.Bind<IPopupHandle>().To<PopupHandle>();
  main.Bind<LocationLoadedSignal>().Singleton().Shared();
  main.Bind<LocationShownSignal>().Singleton().Shared();
  main.Bind<LocationClosedSignal>().Singleton().Shared();
  main.Bind<RequestAppShelfSignal>().Singleton().Shared();
  main.Bind<RequestInterstitialSignal>().Singleton().Shared();
  main.Bind<InterstitialShownSignal>().Singleton().Shared();
  main.Bind<InterstitialDoneSignal>().Singleton().Shared();
  // An app shelf and an interstitial are asked for through different signals and commands, but the
  // three location signals above are not split by kind.
  main.On<RequestAppShelfSignal>().Run<ShowAppShelfCommand>();
  main.On<RequestInterstitialSignal>().Run<ShowInterstitialCommand>();

  main.Bind<RewardedAdReadySignal>().Singleton().Shared();
  main.Bind<RewardedAdWillShowSignal>().Singleton().Shared();
  main.Bind<RewardedAdClosedSignal>().Singleton().Shared();
  main.Bind<RequestRewardedAdsSignal>().Singleton().Shared();
  main.Bind<RewardedAdResultSignal>().Singleton().Shared();
  main.On<RequestRewardedAdsSignal>().Run<ShowRewardedAdsCommand>();
  // Rewarded ads use a command at both ends: one runs on the request and this one on the result.
  // Whoever dispatches RewardedAdResultSignal therefore also sets off the handler, besides any
  // listeners.
  main.On<RewardedAdResultSignal>().Run<RewardedAdResultHandlerCommand>();

  main.Bind<BannerAdsShownSignal>().Singleton().Shared();
  main.Bind<BannerAdsHiddenSignal>().Singleton().Shared();
  main.Bind<BannerAdsClosedSignal>().Singleton().Shared();
  main.Bind<BannerAdsWillDisplaySignal>().Singleton().Shared();
  main.Bind<RequestBannersSignal>().Singleton().Shared();
  // Only the request runs a command; the other four banner signals have just their rows.
  main.On<RequestBannersSignal>().Run<ShowBannersCommand>();
}

void Rows::BindPublishing(Context& game) {
  // Providers also binds this interface, so the row is made with ReBind. It names AnalyticsService
  // outright, without consulting the binding list.
  ReBind<IAnalyticsService>(game).To<AnalyticsService>().Singleton().Shared();
  game.Bind<IRateUsService>().To<RateUsService>().Singleton().Shared();
  game.Bind<GameShowRateUsSignal>().Singleton();
  game.Bind<RateUsCloseSignal>().Singleton();
  game.Bind<ShowOrHideMoreAppsSignal>().Singleton();
  game.On<GameForParentSignal>().Run<GameForParentButtonCommand>();
  // The row for this signal stands a few lines above and has to stay there, ahead of the command.
  game.On<GameShowRateUsSignal>().Run<GameShowRateUsCommand>();
  game.On<RequestGeneralLocalNotificationSignal>().Run<RequestGeneralLocalNotificationCommand>();
}

}  // namespace nuvo
