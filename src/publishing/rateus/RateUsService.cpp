/*
 * Keeps the points, the never-show choice and the cool-down that decide whether to ask for a
 * rating. Both point methods run UpdateInfo first, so a newer version clears the old points before
 * new ones count, and then ask ShouldShow without using the points up. The dialog's answer comes
 * back through DialogResultEvent, which for Rate calls Show and so starts the cool-down.
 */
#include "publishing/rateus/RateUsService.h"

#include <charconv>

#include "engine/platform/Preferences.h"
#include "engine/platform/Version.h"
#include "publishing/sdk/BRPRateUs.h"

namespace nuvo {
namespace {

constexpr std::string_view kNeverShowKey = "BRPRateUsNeverShow", kVersionKey = "lastUpdatedVersion";
constexpr int kSatisfactionPointsThreshold = 0;
constexpr std::chrono::minutes kCoolDown(3);

/// "1.2.3" is 123; a version that is no number counts by the digits it starts with, or as 0.
int VersionNumber() {
  std::string digits(Version());
  std::erase(digits, '.');
  int number = 0;
  // from_chars leaves number untouched when nothing parses or the value does not fit an int, so
  // both cases give 0.
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

}  // namespace

RateUsService::RateUsService() : neverShow_(Service<Preferences>().GetInt(kNeverShowKey) == 1) {}

bool RateUsService::SmallSatisfactionPointReached() {
  UpdateInfo();
  ++satisfactionPoints_;
  return ShouldShow(false);
}

bool RateUsService::LargeSatisfactionPointReached() {
  UpdateInfo();
  // Sets the points to 0 + 1 = 1 instead of adding, whatever the small events had counted.
  satisfactionPoints_ = kSatisfactionPointsThreshold + 1;
  return ShouldShow(false);
}

void RateUsService::Show(bool) {
  lastDisplayed_ = LocalNow();
  Service<Preferences>().SetString("lastDisplayed", FormatDateTime(lastDisplayed_, "%m/%d/%Y %H:%M:%S"));
  Service<BRPRateUs>().Button();
}

void RateUsService::DialogResultEvent(RateUsDialogResult result, bool never, bool userAction) {
  if (result == RateUsDialogResult::Rate) Show(userAction);
  if (never) Service<Preferences>().SetInt(kNeverShowKey, 1);
  neverShow_ = never;
}

// The tests run in order and the first that fails is logged. After Show at 12:00:00 the cool-down
// refuses through 12:02:59 and lets 12:03:00 pass.
bool RateUsService::ShouldShow(bool resetPoints) {
  if (neverShow_) {
    Log::Info("ShouldShow return false since _neverShow = true");
  } else if (LocalNow() - lastDisplayed_ < kCoolDown) {
    Log::Info("ShouldShow return false since CoolDown is not over");
  } else if (satisfactionPoints_ < kSatisfactionPointsThreshold) {
    Log::Info("ShouldShow return false since _satisfactionPoints '{}' < _satisfactionPointsThreshold '{}'",
              satisfactionPoints_, kSatisfactionPointsThreshold);
  } else {
    if (resetPoints) ResetPoints();
    return true;
  }
  return false;
}

void RateUsService::UpdateInfo() {
  const int stored = Service<Preferences>().GetInt(kVersionKey, -1);
  if (stored == -1) Log::Warning("[RateUsService] Warning - Could not parse last version updated by rate us service");
  // With nothing stored, -1 comes back and even version 0 is above it, so the number is saved and
  // the points reset. A stored 123 against a current 123 returns here and keeps the points.
  if (VersionNumber() <= stored) return;
  Service<Preferences>().SetInt(kVersionKey, VersionNumber());
  ResetPoints();
}

void RateUsService::ResetPoints() {
  satisfactionPoints_ = 0;
  Service<Preferences>().SetInt("satisfactionPoints", 0);
}

}  // namespace nuvo
