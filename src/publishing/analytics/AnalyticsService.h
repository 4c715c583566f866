/*
 * Declares two interchangeable analytics back ends and the shorthands built on them.
 * AnalyticsService splits its work: events go to the SDK, reports to the injected
 * IVantaAnalyticsProvider. NullAnalyticsProvider implements the same two interfaces but turns its
 * calls into log lines through Say. AnalyticsEvents depends on IAnalyticsService alone, so it
 * works with either, whereas NVFlurry calls the SDK without going through that interface.
 */
#pragma once

#include "engine/flow/Inject.h"
#include "online/reports/IVantaAnalyticsProvider.h"
#include "presentation/sdk/IAnalyticsService.h"

namespace nuvo {

namespace AnalyticsTargets {
// The first three are separate bits and can be combined in one number; the relay value 3 is 1 and
// 2 together.
inline constexpr int64_t ANALYTICS_TARGET_FLURRY = 1, ANALYTICS_TARGET_BR_ANALYTICS = 2, ANALYTICS_TARGET_DELTA_DNA = 4,
                         ANALYTICS_RELAY_INTERNAL_TARGETS = 3;
}

/// Sends every event to the SDK's one live target, whatever targets it names, and reports to the game server.
class AnalyticsService : public IAnalyticsService, public IVantaAnalyticsProvider, public Injectable {
 public:
  void LogEvent(const std::string& eventName, const Json& eventParams, bool timed) override {
    // Fills in the default targets and uses the overload below, so both forms take one path to the
    // SDK.
    LogEvent(Targets, eventName, eventParams, timed);
  }
  void LogEvent(int64_t targets, const std::string& eventName, const Json& eventParams, bool timed) override;
  void EndLogEvent(const std::string& eventName, const Json& eventParams) override;

  void ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable, bool videoUsed,
                    bool lifeUsed, bool iapBuy, int reviveCounter, int popupType) override {
    // Reports pass through unchanged and do not touch the SDK's events.
    vantaAnalytics->ReviveReport(levelConfigId, rvAvailable, lifeAvailable, videoUsed, lifeUsed, iapBuy, reviveCounter,
                                 popupType);
  }
  void LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin, int score) override {
    vantaAnalytics->LevelReport(levelConfigId, won, firstTime, firstWin, score);
  }
  void CinemaReport(const std::string& seriesId, const std::string& episodeId, const std::string& actionType,
                    int duration, const std::string& completedStatus) override {
    vantaAnalytics->CinemaReport(seriesId, episodeId, actionType, duration, completedStatus);
  }
  void CustomReport(const std::string& endPoint, const std::string& data) override {
    vantaAnalytics->CustomReport(endPoint, data);
  }

 private:
  // Must resolve to another object than this one: the class implements the same interface, and
  // bound to itself each report would call itself without end.
  Inject<IVantaAnalyticsProvider> vantaAnalytics{this};
};

/// Only logs.
class NullAnalyticsProvider : public IAnalyticsService, public IVantaAnalyticsProvider {
 public:
  // The parameters and the timed flag are dropped, so the log shows no more than the event's name.
  void LogEvent(const std::string& eventName, const Json&, bool) override { Say("LogEvent", eventName); }
  void LogEvent(int64_t, const std::string& eventName, const Json&, bool) override { Say("LogEvent", eventName); }
  void EndLogEvent(const std::string& eventName, const Json&) override { Say("EndLogEvent", eventName); }
  void ReviveReport(const std::string& level, bool, bool, bool, bool, bool, int, int) override {
    Say("ReviveReport", level);
  }
  void LevelReport(const std::string& level, bool, bool, bool, int) override { Say("LevelReport", level); }
  void CinemaReport(const std::string& series, const std::string& episode, const std::string&, int,
                    const std::string&) override {
    // Joins both ids into the one subject that Say takes: "s1" and "e2" are logged as "s1,e2".
    Say("CinemaReport", series + "," + episode);
  }
  void CustomReport(const std::string& endPoint, const std::string& data) override {
    Say("CustomReport", endPoint + "," + data);
  }

 private:
  // Static, as it needs no state: the provider can be used without injection.
  static void Say(std::string_view operation, std::string_view subject);
};

/// The studio's shorthand for events.
namespace NVFlurry {
void Count(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
void TimeStart(const std::string& eventName);
void TimeEnd(const std::string& eventName);
}  // namespace NVFlurry

enum class GeneralAnalyticsEvents { AdShow = 2 };

/// Events that carry the minutes played.
class AnalyticsEvents : public Injectable {
 public:
  // Turns the enum value into an event name and hands it to the overload below, without additional
  // parameters.
  void ReportGenericEvent(GeneralAnalyticsEvents event);
  /// Throws when an additional parameter is called "game_time".
  void ReportGenericEvent(const std::string& eventName, const Json& additionalEventParams = {});

 private:
  Inject<IAnalyticsService> analyticsService{this};
};

}  // namespace nuvo
