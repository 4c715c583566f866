#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/flow/RoutineHost.h"
#include "online/connection/ConnectionHandler.h"
#include "online/reports/IVantaAnalyticsProvider.h"

namespace nuvo {

/// Posts each report to the game server, once. Level and revive reports are sent only for numbered levels.
class VantaAnalyticsProvider : public IVantaAnalyticsProvider, public Injectable {
 public:
  void ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable, bool videoUsed,
                    bool lifeUsed, bool iapBuy, int reviveCounter, int popupType) override;
  void LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin, int score) override;
  void CinemaReport(const std::string& seriesId, const std::string& episodeId, const std::string& actionType,
                    int duration, const std::string& completedStatus) override;
  void CustomReport(const std::string& endPoint, const std::string& data) override;

 private:
  void OnInjected() override { connectionHandler_.Init(gameDB); }
  /// After the keys that all reports have.
  void Send(VantaAnalyticsEventType type, const Json& fields);

  ConnectionHandler connectionHandler_;
  RoutineHost routines_;
  Inject<IGameDB> gameDB{this};
};

}  // namespace nuvo
