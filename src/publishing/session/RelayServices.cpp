/*
 * Passes the game's back key, crash breadcrumb and audience calls to the SDK. Breadcrumbs are
 * dropped on desktop players, and the null crash tools only log them. The age is kept in the
 * player's preferences as well as sent to the SDK.
 */
#include "publishing/session/RelayServices.h"

#include "data/settings/BRPlayerPrefs.h"
#include "engine/core/DateTime.h"
#include "engine/core/Service.h"
#include "publishing/sdk/BRPCore.h"
#include "publishing/sdk/BRPReporting.h"
#include "publishing/session/RelayCoreInitializer.h"

namespace nuvo {
namespace {
constexpr std::string_view kAgeKey = "RelayAudienceProvider_playerAge";
}

bool RelayCoreServices::OnBackPressed() { return Service<BRPCore>().OnBackPressed(); }

void RelayCrashTools::AddBreadCrumb(const std::string& crumb) {
  if (!IsStandAlonePlayer()) BRPCrashTool::AddBreadCrumb(crumb);
}

void RelayCrashTools::ClearAllBreadCrumbs() {
  if (!IsStandAlonePlayer()) BRPCrashTool::ClearAllBreadCrumbs();
}

void NullRelayCrashTools::AddBreadCrumb(const std::string& crumb) {
  Log::Info("NullRelayCrashTools.AddBreadCrumb: {}", crumb);
}

void NullRelayCrashTools::ClearAllBreadCrumbs() { Log::Info("NullRelayCrashTools.ClearAllBreadCrumbs"); }

void RelayAudienceProvider::SetBirthYear(int birthYear) {
  const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(LocalNow()));
  // Only the calendar years count: born in 2010, a player is 14 throughout 2024.
  const int age = int(today.year()) - birthYear;
  BRPlayerPrefs::SetValue(kAgeKey, age);
  Service<BRPPrivacySettings>().SetAge(age);
}

int RelayAudienceProvider::GetAge() { return BRPlayerPrefs::GetValue(kAgeKey, -1); }

AudienceMode RelayAudienceProvider::GetAudienceMode() {
  // Without the native privacy object ShouldShowAgeGate() is false, so the mode is CHILDREN.
  return Service<BRPPrivacySettings>().ShouldShowAgeGate() ? AudienceMode::MIXED_UNKNOWN : AudienceMode::CHILDREN;
}

}  // namespace nuvo
