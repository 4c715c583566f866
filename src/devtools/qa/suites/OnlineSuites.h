#pragma once

#include "devtools/qa/TestSuite.h"

namespace nuvo {

class EventSystemService;
class ISocialService;
class ITeamSyncService;
class NetworkCheck;
class RegionalService;
class RequestsManager;
class SocialStateModel;

/// Opens the games service's own screens, which only the tester can judge.
class SocialTestSuite : public TestSuite {
 private:
  void OnInjected() override;

  Inject<ISocialService> socialService{this};
  Inject<NetworkCheck> networkCheck{this};
};

/// Two rows without a label, of which one passes and one fails: a check of the page itself.
class RequestsTestSuite : public TestSuite {
 private:
  void OnInjected() override;

  Inject<RequestsManager> requestsManager{this};
};

/// Takes part in the first event on offer. Its preconditions are checked at each tap.
class EventsTestSuite : public TestSuite {
 private:
  void OnInjected() override;
  void SetPlayerName(const TestCallback& report);
  void RegisterToEvent(const TestCallback& report);
  void GetTopLeaderboard(const TestCallback& report);
  void GetNeighborsLeaderboard(const TestCallback& report);
  void UpdateEventScore(const TestCallback& report);
  std::string CurrentEventId();

  Inject<EventSystemService> eventSystemService{this};
  Inject<SocialStateModel> socialStateModel{this};
  Inject<NetworkCheck> networkCheck{this};
};

class TeamsTestSuite : public TestSuite {
 public:
  /// These have no row. They write the answer to the log.
  void JoinTeam(const std::string& teamId);
  void GetTeamData(const std::string& teamId);

 private:
  void OnInjected() override;
  void GetCountry(const TestCallback& report);
  void GetTeamsByName(const TestCallback& report);

  Inject<RegionalService> regionalService{this};
  Inject<ITeamSyncService> teamSyncService{this};
};

}  // namespace nuvo
