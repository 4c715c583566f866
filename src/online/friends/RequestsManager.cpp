/*
 * Filters and queries the list of requests that RequestStateModel holds; no request is kept here.
 * Both ways of sending end in SendRequest, which drops the friends that HasPendingRequest finds
 * and hands the rest over in one call. The queries match a request by the player's end of it, its
 * type and its status.
 */
#include "online/friends/RequestsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "online/connection/PlayerInfoService.h"
#include "online/friends/RelationshipStateModel.h"
#include "util/CollectionExtensions.h"

namespace nuvo {

int RequestsManager::SendRequest(const std::vector<std::string>& friendIds, RequestType type) {
  std::vector<std::string> selected = friendIds;
  // Of three friends with one still pending, two are sent and 2 is returned. With all of them
  // pending nothing is created and the answer is 0.
  std::erase_if(selected, [&](const std::string& friendId) { return HasPendingRequest(friendId, type); });
  if (!selected.empty()) requests->CreateAppRequest(selected, type);
  return int(selected.size());
}

int RequestsManager::SendAllFriendsRequest(RequestType type) {
  return SendRequest(
      ICollectionExtensions::Select(relationshipStateModel->GetAllSharedState(), &RelationshipStateData::id), type);
}

bool RequestsManager::HasPendingRequest(std::string_view friendId, RequestType type) const {
  const std::string player = PlayerInfoService::PlayerId();
  return std::ranges::any_of(requests->GetAllSharedState(), [&](const RequestStateData& request) {
    // Direction matters: a friend's request to the player does not block one going the other way.
    return request.sender == player && request.receiver == friendId && request.type == type &&
           (request.status == RequestStatus::Sent || request.status == RequestStatus::Received);
  });
}

bool RequestsManager::IsPlayerID(std::string_view id) const {
  const bool isPlayer = requests->IsPlayerID(id);
  Log::Info("RequestManagerServiceView: This is {}player id.", isPlayer ? "" : "NOT ");
  return isPlayer;
}

std::vector<std::string> RequestsManager::SendersOfReceived(RequestType type) const {
  const std::string player = PlayerInfoService::PlayerId();
  std::vector<std::string> senders;
  // One entry per request, so a sender with two matching requests is listed twice.
  for (const RequestStateData& request : requests->GetAllSharedState())
    if (request.receiver == player && request.type == type && request.status == RequestStatus::Received)
      senders.push_back(request.sender);
  return senders;
}

}  // namespace nuvo
