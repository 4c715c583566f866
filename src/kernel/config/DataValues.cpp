#include "kernel/config/DataValues.h"

#include <fmt/format.h>

namespace nuvo {

std::string DateTimeOffset::ToString() const {
  const std::chrono::hh_mm_ss zone(offset);
  return fmt::format("{}{}{:02}:{:02}", FormatDateTime(local), zone.is_negative() ? '-' : '+', zone.hours().count(),
                     zone.minutes().count());
}

std::string Guid::ToString() const {
  std::string text;
  for (const uint8_t byte : bytes) text += fmt::format("{:02x}", byte);
  for (const size_t at : {8, 13, 18, 23}) text.insert(at, "-");
  return text;
}

std::string TimeSpanText(TimeSpan span) {
  const std::chrono::hh_mm_ss parts(span);
  const int64_t hours = parts.hours().count(), fraction = parts.subseconds().count();
  return fmt::format("{}{}{:02}:{:02}:{:02}{}", parts.is_negative() ? "-" : "",
                     hours >= 24 ? fmt::format("{}.", hours / 24) : "", hours % 24, parts.minutes().count(),
                     parts.seconds().count(), fraction ? fmt::format(".{:06}", fraction) : "");
}

}  // namespace nuvo
