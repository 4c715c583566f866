/*
 * Tells the time and turns moments into text and back, in microseconds. On a virtual clock, UtcNow
 * adds the engine's time to a fixed start, so it moves only as that time does. Parsing takes the
 * date, an optional time of day, and lastly the fraction and zone in ParseTail.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Service.h"
#include "engine/core/Time.h"

namespace nuvo {
namespace {

using namespace std::chrono;

DateTime SystemNow() { return floor<TimeSpan>(system_clock::now()); }

// The wall time at engine time zero: made at 12:00:05 after 5 s, it holds 12:00:00.
struct VirtualEpoch {
  DateTime began = SystemNow() - FromSeconds(Time::ExactReal());
};

/// What follows the seconds: a fraction, then a zone.
std::optional<TimeSpan> ParseTail(const char* text) {
  TimeSpan correction{};
  // ".25" adds 200000 and 50000 microseconds. From the seventh digit on the unit is 0, so further
  // digits are read but add nothing.
  if (*text == '.')
    for (int unit = 100000; *++text >= '0' && *text <= '9'; unit /= 10) correction += TimeSpan((*text - '0') * unit);
  unsigned zoneHours = 0, zoneMinutes = 0;
  int used = *text == 'Z' ? 1 : 0;
  if (*text == '+' || *text == '-') std::sscanf(text, "%*c%2u:%2u%n", &zoneHours, &zoneMinutes, &used);
  // An incomplete zone leaves `used` at 0, so its sign is still there and the text is refused, as
  // is anything after a zone.
  if (text[used] != 0) return {};
  // A zone ahead of UTC is subtracted: 18:30+01:00 becomes 17:30.
  return correction + (hours(zoneHours) + minutes(zoneMinutes)) * (*text == '-' ? 1 : -1);
}

}  // namespace

DateTime UtcNow() {
  return Time::IsVirtual() ? Service<VirtualEpoch>().began + FromSeconds(Time::ExactReal()) : SystemNow();
}

DateTime LocalNow() {
  const DateTime now = UtcNow();
  // The offset is looked up for this very moment, so daylight saving counts.
  const std::time_t stamp = floor<seconds>(now).time_since_epoch().count();
  std::tm local{};
  localtime_r(&stamp, &local);
  return now + seconds(local.tm_gmtoff);
}

TimeSpan FromSeconds(double count) {
  constexpr double kLongest = 1e12;  // Longer than the calendar, and still far from overflowing.
  return TimeSpan(std::llround(std::clamp(count, -kLongest, kLongest) * 1e6));
}

double ToSeconds(TimeSpan span) { return duration<double>(span).count(); }

std::string FormatDateTime(DateTime moment, std::string_view pattern) {
  // Rounding down, not towards zero, keeps the time of day positive before 1970.
  const year_month_day date(floor<days>(moment));
  const hh_mm_ss time(floor<seconds>(moment - floor<days>(moment)));
  const long fields[] = {int(date.year()),     unsigned(date.month()), unsigned(date.day()),
                         time.hours().count(), time.minutes().count(), time.seconds().count()};
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // The position in "YmdHMS" is also the index into `fields`. An unknown letter keeps its
    // percent sign.
    const size_t field = pattern[i] == '%' && i + 1 < pattern.size() ? std::string_view("YmdHMS").find(pattern[i + 1])
                                                                     : std::string_view::npos;
    if (field == std::string_view::npos) {
      text += pattern[i];
    } else {
      text += fmt::format("{:0{}}", fields[field], field == 0 ? 4 : 2);
      ++i;
    }
  }
  return text;
}

std::optional<DateTime> ParseDateTime(std::string_view view) {
  const std::string text(view);
  unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
  int used = 0;
  // A date with slashes fails the first pattern at its separator, and the second then overwrites
  // what was read.
  if (std::sscanf(text.c_str(), "%4u-%2u-%2u%n", &y, &m, &d, &used) != 3 &&
      std::sscanf(text.c_str(), "%2u/%2u/%4u%n", &m, &d, &y, &used) != 3)
    return {};
  const char* rest = text.c_str() + used;
  if (*rest == 'T' || *rest == ' ') {
    if (std::sscanf(rest, "%*c%2u:%2u:%2u%n", &hour, &minute, &second, &used) != 3) return {};
    rest += used;
  }
  const auto tail = ParseTail(rest);
  const year_month_day date{year(int(y)), month(m), day(d)};
  // Checked before adding, since the sum would silently carry an hour of 24 into the next day.
  if (!tail || !date.ok() || int(y) < 1 || hour > 23 || minute > 59 || second > 59) return {};
  return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + *tail;
}

}  // namespace nuvo
