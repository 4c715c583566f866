/*
 * Creates, finds and updates the requests that friends send each other. CreateAppRequest stores
 * one record per friend under a fresh id, then sends a single notification for the whole batch.
 * Later changes of status go through SetStatus, which reads a record, alters the copy and saves
 * it. After a synchronisation, the requests that are addressed to the player and still Sent go out
 * with a signal.
 */
#include "online/friends/RequestStateModel.h"

#include <chrono>

#include "data/database/StoredRecord.h"
#include "data/settings/GeneralParameterConfigModel.h"
#include "data/time/ServerTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "online/connection/PlayerInfoService.h"
#include "online/friends/RelationshipStateModel.h"
#include "online/social/ISocialNetworkService.h"

namespace nuvo {
namespace {

void LogMissing(std::string_view id) {
  Log::Error("RequestStateModel: RequestStateData for ID: {} is does not exist!", id);
}

/// On a 12-hour clock, without a mark for the afternoon.
std::string IdStamp(DateTime moment) {
  using namespace std::chrono;
  // Midnight and noon both become 12, and 15:30:00 gives "033000", the same as 03:30:00. The stamp
  // alone is therefore not unique, and UnusedId has to check the whole id.
  const hours hour = make12(floor<hours>(moment - floor<days>(moment)));
  return fmt::format("{}_{:02}{}", FormatDateTime(moment, "%Y%m%d"), hour.count(), FormatDateTime(moment, "%M%S"));
}

}  // namespace

NUVO_STORED_RECORD(RequestStateData);

std::optional<RequestStateData> RequestStateModel::GetAppRequestData(std::string_view id) const {
  auto request = GetSharedStateItem(id);
  if (!request) LogMissing(id);
  return request;
}

RequestStateData RequestStateModel::Request(std::string_view id) const {
  // The status is set here because a default record would read as Sent, which would make an
  // unknown request look new.
  return GetAppRequestData(id).value_or(RequestStateData{.status = RequestStatus::Expired});
}

std::string RequestStateModel::GetType(std::string_view id) const {
  const auto request = GetAppRequestData(id);
  return request ? EnumName(request->type) : "";
}

bool RequestStateModel::CheckRequestStatus(std::string_view id, RequestStatus status) const {
  const auto request = GetAppRequestData(id);
  return !request || request->status == status;
}

RequestType RequestStateModel::GetRequestType(std::string_view senderId) const {
  // Takes the first match in stored order, whatever its receiver or status.
  for (const RequestStateData& request : sharedStateItems_)
    if (request.sender == senderId) return request.type;
  LogMissing(senderId);
  return RequestType::failed;
}

bool RequestStateModel::IsPlayerID(std::string_view id) const {
  Log::Info("RequestStateModel - Comparing friendID: {} to playerID: {}! ", id, PlayerInfoService::PlayerId());
  return id == PlayerInfoService::PlayerId();
}

bool RequestStateModel::CreateAppRequest(const std::vector<std::string>& friendIds, RequestType type) {
  const std::string sender = PlayerInfoService::PlayerId();
  std::vector<std::string> recipients;
  bool allSaved = true;
  for (const std::string& friendId : friendIds) {
    Log::Info("RequestStateModel - AppReques of type {} is sent from: {} to: {}", EnumName(type), sender, friendId);
    const bool saved = Save({.id = UnusedId(type),
                             .sender = sender,
                             .receiver = friendId,
                             .requestNetworkId = socialNetwork->UserId(),
                             .type = type,
                             .createDate = FormatDateTime(serverTime->GetLocalTime())});
    const auto networkId = relationshipStateModel->GetFriendFBNetworkId(friendId);
    // A friend without a network account still gets the stored request and is only left out of the
    // notification. The same goes for a request that could not be saved.
    if (saved && networkId) recipients.push_back(*networkId);
    // One failed save makes the result false, but the remaining friends are still served.
    allSaved &= saved;
  }
  Log::Info("RequestStateModel - {} recipients", recipients.size());
  Notify(type, recipients);
  return allSaved;
}

std::string RequestStateModel::UnusedId(RequestType type) const {
  // Each miss moves the stamp on, so even a batch larger than the range of numbers ends.
  for (DateTime moment = LocalNow();; moment += std::chrono::milliseconds(10)) {
    std::string id = fmt::format("{}_{}_{}", IdStamp(moment), EnumName(type), Random::Range(100, 999));
    // Asks the store directly, because GetAppRequestData would log an error for each free id,
    // which is the wanted case here. The stamp shows whole seconds, so steps of 10 ms change its
    // text after at most 100 misses; until then only the random number differs.
    if (!GetSharedStateItem(id)) return id;
  }
}

void RequestStateModel::Notify(RequestType type, const std::vector<std::string>& recipients) {
  std::string title, message;
  // Builds the parameter names from a prefix: a gift reads "SendGiftTitle" and "SendGiftMessage",
  // with the given texts as defaults. The type failed matches no branch and leaves both texts
  // empty.
  const auto read = [&](const std::string& prefix, std::string_view defaultTitle, std::string_view defaultMessage) {
    title = parameters->GetString(prefix + "Title", defaultTitle);
    message = parameters->GetString(prefix + "Message", defaultMessage);
  };
  if (type == RequestType::invite) read("Invite", "Invite friends", "Invite friends to play together!");
  if (type == RequestType::gift) read("SendGift", "Send gift", "Send gift to friends!");
  if (type == RequestType::askFor) read("AskForHelp", "Ask friends", "Ask your friends for lives!");
  socialNetwork->FacebookNotificationRequest(message, title, "", recipients);
}

bool RequestStateModel::UpdateAppRequestStatus(std::string_view id, RequestStatus status) {
  if (!SetStatus(id, status)) return false;
  Log::Info("RequestStateModel - AppRequest status update sent to: {}. New status: {}", id, EnumName(status));
  return true;
}

bool RequestStateModel::SetStatus(std::string_view id, RequestStatus status) {
  auto request = GetAppRequestData(id);
  if (!request) return false;
  request->status = status;
  // The record was changed as a copy, so the new status takes hold only through this save.
  return Save(*request);
}

bool RequestStateModel::HasRequestExpired(std::string_view id) {
  const auto request = GetAppRequestData(id);
  if (!request) return false;
  // Keeps fractions of an hour. With a limit of 24, a request aged 24 hours exactly is still
  // valid, and one aged 24.5 is expired. Both times must be on the game's local clock, hence the
  // conversion of the stored date.
  const double hours = ToSeconds(serverTime->GetLocalTime() - ServerTime::ToLocal(request->createDate)) / 3600;
  if (hours <= parameters->GetInt("RequestExpirationTime", 0)) return false;
  // Overwrites whatever status the request had, so asking about an old request also changes it.
  SetStatus(id, RequestStatus::Expired);
  return true;
}

std::vector<RequestStateData> RequestStateModel::NewRequests() const {
  std::vector<RequestStateData> requests = sharedStateItems_;
  // The player's id is fetched once, when the lambda is made, and not for each request.
  std::erase_if(requests, [player = PlayerInfoService::PlayerId()](const RequestStateData& request) {
    return request.receiver != player || request.status != RequestStatus::Sent;
  });
  return requests;
}

bool RequestStateModel::ValidateAfterSync() {
  Log::Info("RequestStateModel: Dispatched RequestReceivedSignal");
  if (HasNewRequests()) requestReceivedSignal->Dispatch(NewRequests());
  return true;
}

}  // namespace nuvo
