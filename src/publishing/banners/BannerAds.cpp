/*
 * Banner calls that log what they were asked, and a command that shows banners only if the
 * provider is active.
 */
#include "publishing/banners/BannerAds.h"

#include "engine/core/Screen.h"
#include "util/LogText.h"

namespace nuvo {

Promise<> RelayBannerAdsProvider::Show() {
  Log::Info("RelayBannerAdsProvider: showing banner ads");
  return {};
}

Promise<> RelayBannerAdsProvider::Hide() {
  Log::Info("RelayBannerAdsProvider: hiding banner ads");
  return {};
}

float RelayBannerAdsProvider::GetAdHeightInPercentage() {
  constexpr float kScreenDpi = 96, kScale = kScreenDpi / 160;
  // The scale is 96 / 160 = 0.6, so a height of 50 on a screen 600 high would give 30 / 600 =
  // 0.05. The inherited GetAdHeight returns 0, which makes the fraction 0.
  const float fraction = GetAdHeight() * kScale / float(Screen::Height());
  Log::Info(" ScreenDPI: {} BannerScale: {} Banner Height: {} Screen Height: {} Banner Percent:  {}", kScreenDpi,
            kScale, GetAdHeight(), Screen::Height(), fraction);
  return fraction;
}

void ShowBannersCommand::Execute() {
  Log::Info("ShowBannersCommand - Banners Active: {}", LogText(bannerAds->IsActive()));
  if (bannerAds->IsActive()) bannerAds->Show();
}

}  // namespace nuvo
