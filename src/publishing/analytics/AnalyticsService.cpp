/*
 * Passes events on to BRPAnalytics. AnalyticsService and NVFlurry share Send, which fixes the
 * target, while AnalyticsEvents adds the play time and goes through the injected service.
 */
#include "publishing/analytics/AnalyticsService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "publishing/sdk/BRPReporting.h"

namespace nuvo {
namespace {

constexpr int kMostReportedMinutes = 300;

void Send(const std::string& eventName, const Json& eventParams, bool timed) {
  BRPAnalytics::LogEvent(AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA, eventName, eventParams, timed,
                         /*internal=*/false);
}

}  // namespace

void AnalyticsService::LogEvent(int64_t, const std::string& eventName, const Json& eventParams, bool timed) {
  Send(eventName, eventParams, timed);
}

void AnalyticsService::EndLogEvent(const std::string& eventName, const Json& eventParams) {
  BRPAnalytics::EndLogEvent(eventName, eventParams);
}

void NullAnalyticsProvider::Say(std::string_view operation, std::string_view subject) {
  Log::Info("NullAnalyticsProvider - {} : {}", operation, subject);
}

void NVFlurry::Count(const std::string& eventName, const std::string& paramName, const std::string& paramValue) {
  Send(eventName, {{paramName, paramValue}}, false);
}

// Opens a timed event; TimeEnd closes it by the same name, so the two names must match.
void NVFlurry::TimeStart(const std::string& eventName) { Send(eventName, {}, true); }

void NVFlurry::TimeEnd(const std::string& eventName) { BRPAnalytics::EndLogEvent(eventName, {}); }

void AnalyticsEvents::ReportGenericEvent(GeneralAnalyticsEvents event) {
  ReportGenericEvent(event == GeneralAnalyticsEvents::AdShow ? "ad_show" : "");
}

void AnalyticsEvents::ReportGenericEvent(const std::string& eventName, const Json& additionalEventParams) {
  // Whole minutes, rounded down and capped: 119 seconds give 1, and 400 minutes give 300.
  Json eventParams = {{"game_time", std::min(int(Time::Real() / 60), kMostReportedMinutes)}};
  for (const auto& [key, value] : additionalEventParams.items())
    if (!eventParams.emplace(key, Json(value)).second)
      throw std::invalid_argument("the event has a " + key + " already");
  analyticsService->LogEvent(AnalyticsTargets::ANALYTICS_TARGET_FLURRY, eventName, eventParams, false);
  // Without additional parameters the event has been sent by now, and just the listing in the log
  // is left out.
  if (additionalEventParams.is_null()) return;
  for (const auto& [key, value] : eventParams.items()) Log::Info("<color=green>{} :: {}</color>", key, JsonText(value));
}

}  // namespace nuvo
