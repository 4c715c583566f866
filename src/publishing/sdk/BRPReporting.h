#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Json.h"

namespace nuvo {

/// Parameters are a JSON object, or null for none.
namespace BRPAnalytics {
void LogEvent(int64_t targets, const std::string& eventName, const Json& eventParams, bool timed, bool internal);
void EndLogEvent(const std::string& eventName, const Json& eventParams);
}  // namespace BRPAnalytics

namespace BRPCrashTool {
void AddBreadCrumb(const std::string& crumb);
void ClearAllBreadCrumbs();
}  // namespace BRPCrashTool

}  // namespace nuvo
