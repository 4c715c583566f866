/*
 * Sends analytics events and crash breadcrumbs to the SDK's native objects. Each call first checks
 * whether its service is included: if not, it only writes to the log; if so, it fetches the native
 * object and passes the call on. When that object cannot be had, SdkService logs the error and the
 * call is dropped.
 */
#include "publishing/sdk/BRPReporting.h"

#include "engine/core/Log.h"
#include "publishing/sdk/NativeService.h"
#include "util/LogText.h"

namespace nuvo {
namespace {

// Empty parameters become the text of an empty object, so an event without details still carries
// an object.
std::string ParametersText(const Json& parameters) { return parameters.empty() ? "{}" : JsonText(parameters); }

std::optional<NativeObject> Analytics() {
  return SdkService("getAnalytics", "BRPAnalytics::AndroidImpl: failed to get analytics native instance.");
}

std::optional<NativeObject> CrashTool() {
  return SdkService("getCrashTool", "BRPCrashTool::AndroidImpl: failed to get Crash Tool native instance.");
}

}  // namespace

void BRPAnalytics::LogEvent(int64_t targets, const std::string& eventName, const Json& eventParams, bool timed,
                            bool internal) {
  const std::string parameters = ParametersText(eventParams);
  // This branch logs neither `targets` nor `internal`; only the native call gets them.
  if (!IsIncluded(&BRPIncludedServicesSettings::analytics))
    return Log::Info("BRPAnalytics::EditorImpl::LogEvent: eventName: {}\neventParams: {}\ntimed: {}", eventName,
                     parameters, LogText(timed));
  if (const auto native = Analytics()) native->Call("logEvent", targets, eventName, parameters, timed, internal);
}

void BRPAnalytics::EndLogEvent(const std::string& eventName, const Json& eventParams) {
  const std::string parameters = ParametersText(eventParams);
  if (!IsIncluded(&BRPIncludedServicesSettings::analytics))
    return Log::Info("BRPAnalytics::EditorImpl::EndLogEvent: eventName: {}\neventParams: {}", eventName, parameters);
  if (const auto native = Analytics()) native->Call("endLogEvent", eventName, parameters);
}

void BRPCrashTool::AddBreadCrumb(const std::string& crumb) {
  // The crumb is an argument and not the format itself, so braces in its text are printed as they
  // are.
  if (!IsIncluded(&BRPIncludedServicesSettings::crashTool)) return Log::Info("{}", crumb);
  if (const auto native = CrashTool()) native->Call("addBreadCrumb", crumb);
}

void BRPCrashTool::ClearAllBreadCrumbs() {
  if (!IsIncluded(&BRPIncludedServicesSettings::crashTool)) return Log::Info("BRPCrashTool::ClearAllBreadCrumbs");
  if (const auto native = CrashTool()) native->Call("clearAllBreadCrumbs");
}

}  // namespace nuvo
