/*
 * Keeps the list of events that are under way or still to come, works out which one is open to the
 * player, and carries the event requests to the server. OnInjected fills nextEvents_, sorted by
 * start, and GetAvailableEvents looks only at its front, refilling the list when that event has
 * ended. Requests go through Send; each answer is read by one of the functions at the top and
 * settles a promise that the caller already holds.
 */
#include "online/events/EventSystemService.h"

#include <algorithm>
#include <chrono>

#include "data/time/ServerTime.h"
#include "engine/core/Random.h"
#include "online/connection/Answers.h"
#include "online/connection/NetworkCheck.h"
#include "online/connection/PlayerInfoService.h"
#include "online/images/RemoteImageService.h"
#include "online/sync/ModelSyncService.h"
#include "online/sync/ServerUpdate.h"

namespace nuvo {
namespace {

constexpr std::string_view kTag = "<color=blue>EventSystemService</color>";

// The answer is a single row. It is wrapped as a list of one, so that it can be stored as rows of
// the event table.
ServerUpdate ReadRegistration(const Json& answer) {
  // Throws unless the model will be able to read it.
  RecordText<EventStateData>::Read(JsonText(answer));
  return ServerUpdate::OfListRows(EventStateData::GetTableName(), Json::array({answer}));
}

// The player's rank comes from the player's own entry in the list. Ids are compared as text, so
// the stored "42" matches the number 42. A player who is not in the list keeps rank -1.
EventLeaderboardData ReadTopLeaderboard(const Json& answer) {
  EventLeaderboardData board;
  ReadJson(RequireMember(answer, "topLeaderboard"), board.leaderboardData, {});
  const auto player =
      std::ranges::find(board.leaderboardData, PlayerInfoService::PlayerId(),
                        [](const LeaderboardPlayerData& entry) { return std::to_string(entry.playerId); });
  if (player != board.leaderboardData.end()) board.rank = player->rank;
  return board;
}

EventLeaderboardData ReadNeighbours(const Json& answer) {
  return {FromJson<int>(RequireMember(answer, "rank")),
          FromJson<std::vector<LeaderboardPlayerData>>(RequireMember(answer, "neighborsLeaderboard"))};
}

}  // namespace

void EventSystemService::OnInjected() {
  // This comes first, because the banners are those of the event at the front of the list.
  PopulateNextEvents();
  LoadAvailableEventBannersToCache();
}

DateTime EventSystemService::Now() const { return serverTime->GetLocalTime(); }

void EventSystemService::PopulateNextEvents() {
  nextEvents_ = eventConfigModel->GetAllConfigs();
  std::erase_if(nextEvents_, [this](const EventConfigData& event) { return event.endTime <= Now(); });
  // Events that start together keep their configured order.
  std::ranges::stable_sort(nextEvents_, {}, &EventConfigData::startTime);
}

// Gives one event at most: one that overlaps the front and starts later has to wait until the
// front has ended. With A from 10:00 to 12:00 and B from 11:00 to 14:00, the first call at 12:30
// announces the end of A and returns B.
std::vector<EventConfigData> EventSystemService::GetAvailableEvents() {
  if (!nextEvents_.empty() && nextEvents_.front().endTime < Now()) {
    // A copy, because refilling the list replaces the event that holds this id.
    const std::string ended = nextEvents_.front().id;
    Log::Info("{}: Event ended : {}", kTag, ended);
    // Before the signal, because a listener may well ask what is available now.
    PopulateNextEvents();
    eventEndedSignal->Dispatch(ended);
  }
  if (nextEvents_.empty() || nextEvents_.front().startTime >= Now()) return {};
  return {nextEvents_.front()};
}

// The stored event can be read without a check, because an event that the player never joined
// counts as concluded and is passed over.
std::vector<EventStateData> EventSystemService::GetCurrentEvents() {
  for (const EventConfigData& available : GetAvailableEvents())
    if (!eventStateModel->IsConcluded(available.id)) return {*eventStateModel->GetEvent(available.id)};
  return {};
}

std::vector<EventStateData> EventSystemService::GetEndedEvents() const {
  std::vector<EventStateData> events = eventStateModel->GetUnConcludedEvents();
  // An event without a configuration would read as long ended, so EventExists has to drop it
  // first.
  std::erase_if(events, [this](const EventStateData& event) {
    return !eventConfigModel->EventExists(event.id) || eventConfigModel->GetEventEndDate(event.id) >= Now();
  });
  return events;
}

EventDispatch EventSystemService::CheckEventState() {
  if (!networkCheck->HasInternetConnection()) return EventDispatch::noInternet;
  // Asked before the available events, because an event that the player has joined is an available
  // one as well.
  if (HaveCurrentEvents()) return EventDispatch::showCurrent;
  return HaveAvailableEvents() ? EventDispatch::showAvailable : EventDispatch::noEvents;
}

void EventSystemService::LoadAvailableEventBannersToCache() {
  Log::Info("{}: Loading available event banners to cache...", kTag);
  for (const EventConfigData& event : GetAvailableEvents())
    for (const AssetData& asset : event.assets)
      if (asset.assetType == AssetType::ServerImage) remoteImageService->LoadRemoteImage(asset);
}

void EventSystemService::Send(RequestType type, const std::string& eventID, std::string handlerName,
                              RequestCallback callback) {
  // Holds copies of the name and the callback, because the answer may come after this method has
  // returned.
  const auto answered = [=](RequestResult result, const std::string& response) {
    Log::Info("{}: {}", kTag, AnswerLogLine(handlerName, result, response));
    callback(result, response);
  };
  routines_.Run(connectionHandler->SendRequest(type, answered, eventID));
}

// Also called with Ok, when the answer arrived but could not be read: 200 with a broken body goes
// to HandleUnreadableResponse, 500 to HandleErrorResponse.
void EventSystemService::ReportFailure(RequestResult result, const std::string& response) {
  result == RequestResult::Ok ? modelSync->HandleUnreadableResponse(response)
                              : modelSync->HandleErrorResponse(result, response);
}

Promise<EventStateData> EventSystemService::RegisterToEvent(const std::string& eventID) {
  if (eventID.empty()) return Promise<EventStateData>::Rejected("No event to register to");
  const Promise<EventStateData> promise;
  // The captured promise and the returned one share their outcome, so settling this copy reaches
  // the caller.
  const auto answered = [this, promise](RequestResult result, const std::string& response) {
    auto update = TryReadAnswer(response, ReadRegistration);
    if (result != RequestResult::Ok || !update) {
      ReportFailure(result, response);
      return promise.Reject(response);
    }
    const std::string id = update->listRows.front().id;
    // The order counts: the row goes into the database, the signal announces the changed table,
    // and only then is the model asked for the event.
    update->Store(*gameDB);
    syncSharedStateSignal->Dispatch({EventStateData::GetTableName()});
    if (const auto event = eventStateModel->GetEvent(id)) return promise.Resolve(*event);
    Log::Error("{}: HandleRegisterToEventResponse : Could not load new registered event", kTag);
    promise.Reject("Could not load event");
  };
  Send(RequestType::EventSystemRegistration, eventID, "HandleRegisterToEventResponse", answered);
  return promise;
}

Promise<EventLeaderboardData> EventSystemService::GetTopLeaderboard(const std::string& eventID) {
  const Promise<EventLeaderboardData> promise;
  const auto answered = [promise](RequestResult result, const std::string& response) {
    const auto board = TryReadAnswer(response, ReadTopLeaderboard);
    // This promise is never rejected. A failed request and an unreadable answer both resolve to an
    // empty board with the answer in its failure field, and neither goes through ReportFailure.
    promise.Resolve(result == RequestResult::Ok && board ? *board : EventLeaderboardData{.failure = response});
  };
  Send(RequestType::GetTopLeaderboardRequest, eventID, "HandleGetTopLeaderboardResponse", answered);
  return promise;
}

Promise<EventLeaderboardData> EventSystemService::GetRankAndNeighbours(const std::string& eventID) {
  const Promise<EventLeaderboardData> promise;
  const auto answered = [this, promise](RequestResult result, const std::string& response) {
    const auto board = TryReadAnswer(response, ReadNeighbours);
    if (result == RequestResult::Ok && board) return promise.Resolve(*board);
    ReportFailure(result, response);
    promise.Reject(response);
  };
  Send(RequestType::GetRankAndNeighboursRequest, eventID, "HandleGetRankAndNeighboursResponse", answered);
  return promise;
}

void EventSystemService::UpdateEventScore(const std::string& eventID, int score) {
  auto event = eventStateModel->GetEvent(eventID);
  if (!event) return Log::Warning("{}: The player is not registered to the event {}", kTag, eventID);
  // Only a better score is stored: with 120 saved, 90 and 120 change nothing, while 150 replaces
  // it.
  if (event->score >= score) return;
  event->score = score;
  if (eventStateModel->SaveEvent(*event)) Log::Info("{}: Updated Event:{} score:{}", kTag, eventID, score);
}

std::string EventSystemService::GetRandomLevelForEvent(std::string_view eventID) const {
  const std::vector<std::string>& levels = eventConfigModel->GetLevels(eventID);
  if (!levels.empty()) return Random::Pick(levels);
  Log::Warning("{}: The event {} has no levels", kTag, eventID);
  return "";
}

// Negative once the event has ended.
TimeSpan EventSystemService::TimeUntilEventEnds(std::string_view eventId) const {
  return eventConfigModel->GetEventEndDate(eventId) - Now();
}

std::string EventSystemService::TimeUntilEventEndsFormatted(std::string_view eventId, std::string_view dailyTimeFormat,
                                                            std::string_view intraDayTimeFormat) const {
  using namespace std::chrono;
  const TimeSpan left = TimeUntilEventEnds(eventId);
  if (left < TimeSpan::zero()) return "";
  // Whole days, rounded down: 1 day and 23 hours gives 1, the only number that the daily format
  // receives.
  if (left >= days(1)) return fmt::format(fmt::runtime(dailyTimeFormat), floor<days>(left).count());
  // Less than a day is left here, so the hours stay below 24: 3 hours, 5 minutes and 7 seconds
  // give 3, 5 and 7. At the very end all three are 0.
  const hh_mm_ss clock(left);
  return fmt::format(fmt::runtime(intraDayTimeFormat), clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

}  // namespace nuvo
