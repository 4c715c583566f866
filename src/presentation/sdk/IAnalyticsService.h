#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Json.h"

namespace nuvo {

/// Reports events. Their parameters are a JSON object, or null for none.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  int64_t Targets = 1;

  /// A timed event lasts until EndLogEvent.
  virtual void LogEvent(const std::string& eventName, const Json& eventParams, bool timed) = 0;
  virtual void LogEvent(int64_t targets, const std::string& eventName, const Json& eventParams, bool timed) = 0;
  virtual void EndLogEvent(const std::string& eventName, const Json& eventParams) = 0;
};

}  // namespace nuvo
