#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"

namespace nuvo {

/// Values that code can put into a value tree. JSON has no form for them, so they are written as their text.

struct DateTimeOffset {
  DateTime local = kMinDateTime;
  /// From UTC.
  std::chrono::minutes offset{};

  /// "2026-05-01T10:00:00+02:00".
  std::string ToString() const;
};

struct Guid {
  std::array<uint8_t, 16> bytes{};

  /// "00112233-4455-6677-8899-aabbccddeeff".
  std::string ToString() const;
};

struct Uri {
  std::string text;

  /// Stands in where there is no address.
  static Uri ErrorUri() { return {"http://0.0.0.0/"}; }
  std::string ToString() const { return text; }
};

/// "02:03:04", "-1.02:03:04.500000".
std::string TimeSpanText(TimeSpan span);

}  // namespace nuvo
