/*
 * Turns each report into JSON and gives it to this class's own ConnectionHandler, which OnInjected
 * sets up with the database. Level, revive and cinema reports pass through Send, which adds the
 * shared keys, while a custom report goes out as its caller wrote it. The requests run on
 * routines_, and nothing here waits for their result.
 */
#include "online/reports/VantaAnalyticsProvider.h"

#include "data/database/IGameDB.h"
#include "online/connection/PlayerInfoService.h"
#include "util/ValueText.h"

namespace nuvo {

void VantaAnalyticsProvider::ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable,
                                          bool videoUsed, bool lifeUsed, bool iapBuy, int reviveCounter,
                                          int popupType) {
  const auto level = ParseInt(levelConfigId);
  // An id that isn't a number drops the whole report without a log line.
  if (!level) return;
  // A purchase takes precedence over a life: with lifeUsed and iapBuy both true, the report says
  // lifeUsed false, iapBuy true and nothingUsed false. nothingUsed is true only when all three are
  // false.
  Send(VantaAnalyticsEventType::ReviveReport, {{"level", *level},
                                               {"videoAvailable", rvAvailable},
                                               {"lifeAvailable", lifeAvailable},
                                               {"videoUsed", videoUsed},
                                               {"lifeUsed", lifeUsed && !iapBuy},
                                               {"nothingUsed", !lifeUsed && !iapBuy && !videoUsed},
                                               {"iapBuy", iapBuy},
                                               {"ReviveCounter", reviveCounter},
                                               {"popupType", popupType}});
}

void VantaAnalyticsProvider::LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin,
                                         int score) {
  const auto level = ParseInt(levelConfigId);
  if (!level) return;
  Send(VantaAnalyticsEventType::LevelReport,
       {{"level", *level}, {"win", won}, {"firstTime", firstTime}, {"firstWin", firstWin}, {"score", score}});
}

void VantaAnalyticsProvider::CinemaReport(const std::string& seriesId, const std::string& episodeId,
                                          const std::string& actionType, int duration,
                                          const std::string& completedStatus) {
  Send(VantaAnalyticsEventType::CinemaReport, {{"seriesId", seriesId},
                                               {"episodeId", episodeId},
                                               {"actionType", actionType},
                                               {"duration", duration},
                                               {"completedStatus", completedStatus}});
}

// Skips Send, so the player id and the other shared keys are present only if the caller put them
// into data.
void VantaAnalyticsProvider::CustomReport(const std::string& endPoint, const std::string& data) {
  routines_.Run(connectionHandler_.SendAnalyticsReport(VantaAnalyticsEventType::CustomReport, data, endPoint));
}

void VantaAnalyticsProvider::Send(VantaAnalyticsEventType type, const Json& fields) {
  // Read anew for each report, so it carries the player and the sync values of the moment it is
  // sent.
  Json report = {{"playerId", PlayerInfoService::PlayerId()},
                 {"createdDate", gameDB->LoadSyncInfo("createdDate")},
                 {"configVersion", gameDB->LoadSyncInfo("configVersion")},
                 {"platform", "Android"}};
  report.update(fields);
  routines_.Run(connectionHandler_.SendAnalyticsReport(type, JsonText(report)));
}

}  // namespace nuvo
