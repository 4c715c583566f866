#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/models/SharedStateModel.h"

namespace nuvo {

/// The player's part in one event.
struct EventStateData {
  /// The event's.
  std::string id;
  int score = 0;
  int progressionIndex = 0;
  std::string playerName;
  /// The leaderboard group that the server put the player in.
  int bucket = 0;
  bool isConcluded = false;

  static const char* GetTableName() { return "event_state"; }
  const std::string& GetId() const { return id; }
  std::string ToLogString() const;
};
NUVO_RECORD(EventStateData, id, score, progressionIndex, playerName, bucket, isConcluded);

/// With the event's id.
struct EventConcludedSignal : Signal<std::string> {};

class EventStateModel : public SharedStateModel<EventStateData> {
 public:
  std::optional<EventStateData> GetEvent(std::string_view eventId) const { return GetSharedStateItem(eventId); }
  /// In stored order.
  std::vector<EventStateData> GetUnConcludedEvents() const;

  /// For an event that the player never joined: true, 0 and 0.
  bool IsConcluded(std::string_view eventId) const { return EventOrBlank(eventId).isConcluded; }
  int GetEventScore(std::string_view eventId) const { return EventOrBlank(eventId).score; }
  int GetPlayerBucket(std::string_view eventId) const { return EventOrBlank(eventId).bucket; }

  void SetConcluded(const std::string& eventId);
  bool SaveEvent(const EventStateData& event) { return Save(event); }

 private:
  EventStateData EventOrBlank(std::string_view eventId) const;

  Inject<EventConcludedSignal> eventConcludedSignal{this};
};

}  // namespace nuvo
