/*
 * Reads and concludes the player's stored part in events. A change is made to a copy and then
 * saved, and an event that was never joined reads as a concluded blank.
 */
#include "online/events/EventStateModel.h"

#include "data/database/StoredRecord.h"
#include "engine/core/Log.h"
#include "util/LogText.h"

namespace nuvo {

NUVO_STORED_RECORD(EventStateData);

std::string EventStateData::ToLogString() const {
  return fmt::format("[EventSharedData: Id={}, Score={}, ProgressionIndex={}, PlayerName={}, Bucket={}, IsConcluded={}",
                     id, score, progressionIndex, playerName, bucket, LogText(isConcluded));
}

std::vector<EventStateData> EventStateModel::GetUnConcludedEvents() const {
  std::vector<EventStateData> events = sharedStateItems_;
  std::erase_if(events, [](const EventStateData& event) { return event.isConcluded; });
  return events;
}

void EventStateModel::SetConcluded(const std::string& eventId) {
  auto event = GetEvent(eventId);
  if (!event) return Log::Error("EventStateModel: Cannot find an event with the specified id : {}", eventId);
  if (event->isConcluded) return Log::Error("EventStateModel: Event is already concluded : {}", eventId);
  event->isConcluded = true;
  // A failed save sends no signal, so listeners hear only of a conclusion that was stored.
  if (SaveEvent(*event)) eventConcludedSignal->Dispatch(eventId);
}

EventStateData EventStateModel::EventOrBlank(std::string_view eventId) const {
  // Score and bucket keep their default of 0. GetCurrentEvents relies on the true here: once
  // IsConcluded says no, it reads the stored event without checking that there is one.
  return GetEvent(eventId).value_or(EventStateData{.isConcluded = true});
}

}  // namespace nuvo
