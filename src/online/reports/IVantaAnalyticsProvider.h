/*
 * Lets game code report revives, level results, cinema use and free-form data without knowing how
 * the reports are sent. The calls return nothing, so a caller can't learn from them whether a
 * report arrived. Level ids are passed as text.
 */
#pragma once

#include <string>

namespace nuvo {

/// Reports that go to the game server rather than to the publishing SDK.
class IVantaAnalyticsProvider {
 public:
  virtual ~IVantaAnalyticsProvider() = default;
  virtual void ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable, bool videoUsed,
                            bool lifeUsed, bool iapBuy, int reviveCounter, int popupType) = 0;
  virtual void LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin, int score) = 0;
  virtual void CinemaReport(const std::string& seriesId, const std::string& episodeId, const std::string& actionType,
                            int duration, const std::string& completedStatus) = 0;
  virtual void CustomReport(const std::string& endPoint, const std::string& data) = 0;
};

}  // namespace nuvo
