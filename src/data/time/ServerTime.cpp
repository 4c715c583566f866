/*
 * Keeps a clock made of a base time and a count of seconds since, and converts between it and the
 * server's UTC text. On injection the saved pair is restored and a ticker starts; a new server
 * time replaces the base and zeroes the count. A pause or quit writes both parts back to the
 * preferences. The ticker remembers the count it began from, so it has to be restarted whenever
 * the count is reset.
 */
#include "data/time/ServerTime.h"

#include <algorithm>
#include <ctime>

#include "data/settings/BRPlayerPrefs.h"
#include "data/sync/ISyncService.h"
#include "engine/core/Log.h"
#include "kernel/context/LifecycleSignals.h"
#include "kernel/tasks/IRoutineRunner.h"

namespace nuvo {
namespace {

using namespace std::chrono;

constexpr const char* kBaseKey = "ServerTime";
constexpr const char* kTimeDiffKey = "ServerTime_TimeDiff";
constexpr hours kNewDayHour(6);

/// None before 1970, where it could push a clock that never met a server off the calendar.
seconds ZoneOffsetAt(DateTime utc) {
  const std::time_t stamp = floor<seconds>(utc).time_since_epoch().count();
  std::tm local{};
  return seconds(stamp >= 0 && localtime_r(&stamp, &local) ? local.tm_gmtoff : 0);
}

std::optional<DateTime> ParseLocal(std::string_view text) {
  const auto time = ParseDateTime(text);
  if (!time) {
    Log::Error("ServerTime: \"{:.60}\" is not a date", text);
    return {};
  }
  // The search begins at the first colon so that the dashes of the date are not taken for an
  // offset: "2019-05-01 10:00:00" has no zone, "2019-05-01T10:00:00+02:00" has one.
  const bool hasZone = text.find_first_of("Z+-", text.find(':')) != text.npos;
  return floor<seconds>(hasZone ? *time + ZoneOffsetAt(*time) : *time);
}

std::string ServerString(DateTime local) {
  // An offset can be looked up only for a UTC instant, so the local time is first read as if it
  // were UTC, and the rough result then gives the offset to use. At two hours ahead, 12:00 becomes
  // 10:00Z.
  const DateTime utc = local - ZoneOffsetAt(local - ZoneOffsetAt(local));
  return FormatDateTime(std::max(utc, kMinDateTime)) + "Z";
}

}  // namespace

void ServerTime::OnInjected() {
  serverTime_ = GetPersistedServerTime();
  timeDiff_ = seconds(BRPlayerPrefs::GetValue(kTimeDiffKey, 0));
  Log::Info("ServerTime: Init - Set server time to: {} Set time diff to: {}", FormatDateTime(serverTime_),
            timeDiff_.count());
  RestartTicker();
  gamePausedSignal->Listen(this, &ServerTime::OnGamePausedOrQuit);
  gameQuitSignal->Listen(this, &ServerTime::OnGamePausedOrQuit);
}

DateTime ServerTime::GetLocalTime() const { return ToLocal(serverTime_ + timeDiff_ + skipTimeForDebug); }

void ServerTime::Set(std::string_view serverTime) {
  const auto base = ParseLocal(serverTime);
  if (!base) return;
  serverTime_ = *base;
  timeDiff_ = {};
  RestartTicker();
  Log::Info("ServerTime.Set: serverTime={} timeDiff=00:00:00", FormatDateTime(serverTime_));
}

void ServerTime::Refresh() { syncService->GetServerTime(); }

DateTime ServerTime::ToLocal(std::string_view serverTime) { return ParseLocal(serverTime).value_or(kMinDateTime); }

DateTime ServerTime::ToLocal(DateTime time) { return floor<seconds>(time); }

std::string ServerTime::ToServerString(DateTime localTime) const { return ServerString(localTime - timeDiff_); }

// Unlike ToServerString, this keeps the seconds played, so it gives the present moment.
std::string ServerTime::GetAsServerString() const { return ServerString(GetLocalTime()); }

DateTime ServerTime::GetDateStart(DateTime time) { return floor<days>(time) + kNewDayHour; }

DateTime ServerTime::TruncateTime(DateTime time) { return floor<days>(time) + hours(12); }

std::string ServerTime::GetTodayStart() const { return ServerString(GetDateStart(GetLocalTime())); }

// Expects a day start such as GetTodayStart gives, since part days are cut off. With 1 May 06:00
// stored, 2 May 05:00 is one day on but before 06:00, so not new; 2 May 06:00 is. From two days on
// the hour no longer matters.
bool ServerTime::IsNewDay(std::string_view lastStoredDay) const {
  const DateTime now = GetLocalTime(), dayStart = GetDateStart(now);
  const days passed = duration_cast<days>(dayStart - ToLocal(lastStoredDay));
  return passed > days(1) || (passed == days(1) && now >= dayStart);
}

DateTime ServerTime::GetPersistedServerTime() {
  return ToLocal(BRPlayerPrefs::GetValue(kBaseKey, FormatDateTime(kMinDateTime)));
}

void ServerTime::RestartTicker() {
  // Two live tickers would both write timeDiff_, each from its own starting count.
  ticker_.Stop();
  ticker_ = routineRunner->StartRoutine(Tick());
}

Routine ServerTime::Tick() {
  // Every second of engine time that has passed counts, several after a long frame.
  const seconds from = timeDiff_;
  co_await CountPeriods(1, [this, from](int64_t passed) {
    timeDiff_ = from + seconds(passed);
    return true;
  });
}

void ServerTime::OnGamePausedOrQuit() {
  Log::Info("ServerTime: OnGamePaused - Saving Server Time {} ,time difference: {}", FormatDateTime(serverTime_),
            timeDiff_.count());
  // Saved without a zone, because the base is already local; a "Z" would make the next start add
  // the device's offset again.
  BRPlayerPrefs::SetValue(kBaseKey, FormatDateTime(serverTime_));
  BRPlayerPrefs::SetValue(kTimeDiffKey, int(timeDiff_.count()));
  BRPlayerPrefs::Save();
}

}  // namespace nuvo
