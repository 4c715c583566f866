#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "online/friends/RequestStateModel.h"

namespace nuvo {

/// Sends requests without repeating one that is still open, and lists those received.
class RequestsManager : public Injectable {
 public:
  /// Both answer how many friends got a new request.
  int SendRequest(const std::vector<std::string>& friendIds, RequestType type);
  int SendAllFriendsRequest(RequestType type);
  /// Whether the friend has yet to claim such a request of the player's.
  bool HasPendingRequest(std::string_view friendId, RequestType type) const;

  bool UpdateRequestStatus(std::string_view id, RequestStatus status) {
    return requests->UpdateAppRequestStatus(id, status);
  }
  bool CheckStatus(std::string_view id, RequestStatus status) const { return requests->CheckRequestStatus(id, status); }
  bool IsPlayerID(std::string_view id) const;

  /// The friends who ask the player for help; those whose gift waits to be claimed.
  std::vector<std::string> RequestsReceivedMessages() const { return SendersOfReceived(RequestType::askFor); }
  std::vector<std::string> RequestClaimMessages() const { return SendersOfReceived(RequestType::gift); }

 private:
  std::vector<std::string> SendersOfReceived(RequestType type) const;

  Inject<RequestStateModel> requests{this};
  Inject<RelationshipStateModel> relationshipStateModel{this};
};

}  // namespace nuvo
