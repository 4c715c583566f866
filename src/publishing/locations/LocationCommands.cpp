/*
 * Runs the commands that show the launch advert, an interstitial and the app shelf. Each decides
 * whether and what to show, then calls the shared Open, which gets a handle and routes its result
 * and its first close back to the command's two hooks. What follows the advert, such as asking for
 * banners, is done in those hooks.
 */
#include "publishing/locations/LocationCommands.h"

#include "data/settings/BRPlayerPrefs.h"
#include "data/settings/GeneralParameterConfigModel.h"
#include "engine/platform/Application.h"
#include "kernel/config/VantaSettingsData.h"
#include "kernel/log/CoreLogger.h"
#include "publishing/banners/BannerAds.h"
#include "util/LogText.h"

namespace nuvo {

void LocationCommand::Open(const ApplicationLocation& location, float timeout) {
  // The result and close can come long after Execute has returned, so the command holds itself
  // until the Closed listener releases it.
  Retain();
  handle_ = locationManager->Get(location);
  // Both listeners go on before the handle is opened, because a location that is not ready can
  // report its result and close inside that call.
  handle_->Result.ListenOnce(this, &LocationCommand::OnLocationResult);
  handle_->Closed.ListenOnce(this, [this](const LocationResult& result) {
    OnLocationClosed(result);
    Release();
  });
  handle_->Open(timeout);
}

void ShowSessionStartCommand::Execute() {
  Log::Info("ShowSessionStartCommand: Attempting to show start if available");
  const bool onFirstSession = generalParamtersConfigModel->GetBool("ShowSessionStartOnFirstSession", true);
  logger->Log(Tag(), fmt::format("ShowSessionStartOnFirstSession :{}", LogText(onFirstSession)));
  const int launches = BRPlayerPrefs::GetValue("TimesLaunched", 1);
  logger->Log(Tag(), fmt::format("App Launch count : {}", launches));
  // With the setting off, a launch count of 1 stops here and a count of 2 goes on.
  if (!onFirstSession && launches <= 1)
    return Log::Info("ShowSessionStartCommand: skipping show in first game session");
  if (Application::kIsEditor && !VantaSettingsData::Instance().isShowingSessionStartInEditor)
    return Log::Info("ShowSessionStartCommand: skipping show in the editor");
  Open(ApplicationLocation::AppLoaded, generalParamtersConfigModel->GetFloat("SessionStartTimeOut", 10));
}

void ShowSessionStartCommand::OnLocationResult(const LocationResult& result) {
  Log::Info("ShowSessionStartCommand - result: {}", LogText(result.success));
}

void ShowSessionStartCommand::OnLocationClosed(const LocationResult&) {
  Log::Info("ShowSessionStartCommand - SessionStart Location closed");
  Log::Info("ShowSessionStartCommand - after attempt to show session start, requesting banners to show");
  requestBannersSignal->Dispatch();
}

void ShowInterstitialCommand::Execute() {
  logger->Log(Tag(), "Attempting to show Interstitial");
  // An injected location without a name falls back to SceneTransitions. The timeout of -1 means no
  // waiting.
  Open(location->Name().empty() ? ApplicationLocation::SceneTransitions : *location, -1);
}

void ShowInterstitialCommand::OnLocationResult(const LocationResult& result) {
  logger->Log(Tag(), fmt::format("OnLocationResult:{}", LogText(result.success)));
  interstitialShownSignal->Dispatch(result);
}

void ShowAppShelfCommand::Execute() {
  CoreLogger::LogDebug("ShowAppShelfCommand : Attempting to show app shelf");
  if (!locationManager->IsReady(ApplicationLocation::MoreApps))
    return CoreLogger::LogWarning("ShowAppShelfCommand - Will not show app shelf, location not ready");
  Open(ApplicationLocation::MoreApps, -1);
}

void ShowAppShelfCommand::OnLocationResult(const LocationResult& result) {
  // Remembers whether this command hid the banners, so that the close brings back just what was
  // showing before. A failed show leaves them alone.
  bannersWereShown_ = result.success && bannerAds->IsShowing();
  if (bannersWereShown_) bannerAds->Hide();
}

void ShowAppShelfCommand::OnLocationClosed(const LocationResult&) {
  if (bannersWereShown_) requestBannersSignal->Dispatch();
}

}  // namespace nuvo
