#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace nuvo {

using TimeSpan = std::chrono::microseconds;
/// A calendar moment without a zone, from year 1 on.
using DateTime = std::chrono::sys_time<TimeSpan>;

inline constexpr DateTime kMinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// The device's clock. On a virtual clock it runs with the frames.
DateTime UtcNow();
DateTime LocalNow();

TimeSpan FromSeconds(double seconds);
double ToSeconds(TimeSpan span);

/// Understands %Y, %m, %d, %H, %M and %S.
std::string FormatDateTime(DateTime moment, std::string_view pattern = "%Y-%m-%dT%H:%M:%S");
/// Reads "2026-12-26", with an optional time, fraction and zone ("Z", "+01:00", turned to UTC), and "12/26/2026
/// 18:30:00".
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace nuvo
