#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/Promise.h"
#include "engine/flow/RoutineHost.h"
#include "online/connection/ConnectionHandler.h"
#include "online/events/EventConfigModel.h"
#include "online/events/EventLeaderboardData.h"
#include "online/events/EventStateModel.h"

namespace nuvo {

class ModelSyncService;
class NetworkCheck;
class RemoteImageService;
class ServerTime;

/// What an events screen should show.
enum class EventDispatch { noInternet, showCurrent, showAvailable, noEvents, requestFailed };

/// With the event's id, once, when somebody asks for the available event after its end.
struct EventEndedSignal : Signal<std::string> {};

/// Timed competitions, one at a time. An event is available once it has started and all earlier ones are over, and
/// current while the player takes part in it.
class EventSystemService : public Injectable {
 public:
  DateTime Now() const;
  /// Also done when the first event ends. Until then, events that a synchronisation brought are not seen.
  void PopulateNextEvents();

  /// Each holds one event at most.
  std::vector<EventConfigData> GetAvailableEvents();
  std::vector<EventStateData> GetCurrentEvents();
  bool HaveAvailableEvents() { return !GetAvailableEvents().empty(); }
  bool HaveCurrentEvents() { return !GetCurrentEvents().empty(); }
  /// Over, and not yet concluded for the player.
  std::vector<EventStateData> GetEndedEvents() const;
  EventDispatch CheckEventState();
  void LoadAvailableEventBannersToCache();

  /// A failure rejects with the server's answer and puts the synchronisation on hold. No id rejects at once.
  Promise<EventStateData> RegisterToEvent(const std::string& eventID = "");
  Promise<EventLeaderboardData> GetRankAndNeighbours(const std::string& eventID);
  /// Never rejects: a failure gives an empty leaderboard.
  Promise<EventLeaderboardData> GetTopLeaderboard(const std::string& eventID);

  /// The score only rises.
  void UpdateEventScore(const std::string& eventID, int score);
  /// Empty for an event without levels.
  std::string GetRandomLevelForEvent(std::string_view eventID) const;
  TimeSpan TimeUntilEventEnds(std::string_view eventId) const;
  /// The daily format gets the days as {0}; below 24 hours the other gets hours, minutes and seconds. Empty when over.
  std::string TimeUntilEventEndsFormatted(std::string_view eventId, std::string_view dailyTimeFormat,
                                          std::string_view intraDayTimeFormat) const;

 private:
  using RequestType = ConnectionHandler::RequestType;

  void OnInjected() override;
  /// `handlerName` is for the log.
  void Send(RequestType type, const std::string& eventID, std::string handlerName, RequestCallback callback);
  void ReportFailure(RequestResult result, const std::string& response);

  /// Those not over, by their start.
  std::vector<EventConfigData> nextEvents_;
  RoutineHost routines_;

  Inject<ServerTime> serverTime{this};
  Inject<EventConfigModel> eventConfigModel{this};
  Inject<EventStateModel> eventStateModel{this};
  Inject<ConnectionHandler> connectionHandler{this};
  Inject<NetworkCheck> networkCheck{this};
  Inject<ModelSyncService> modelSync{this};
  Inject<IGameDB> gameDB{this};
  Inject<SyncSharedStateSignal> syncSharedStateSignal{this};
  Inject<RemoteImageService> remoteImageService{this};
  Inject<EventEndedSignal> eventEndedSignal{this};
};

}  // namespace nuvo
