#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/elements/GenericPropertyData.h"
#include "data/models/SharedStateModel.h"

namespace nuvo {

class GeneralParameterConfigModel;
class ISocialNetworkService;
class RelationshipStateModel;
class ServerTime;

enum class RequestType { invite, gift, askFor, failed };
NUVO_ENUM(RequestType, invite, gift, askFor, failed);
enum class RequestStatus { Sent, Received, Claimed, Expired };
NUVO_ENUM(RequestStatus, Sent, Received, Claimed, Expired);

/// A message from one friend to another.
struct RequestStateData {
  /// "20190501_103000_gift_123".
  std::string id;
  /// Player ids.
  std::string sender, receiver;
  /// The sender's id on the social network.
  std::string requestNetworkId;
  RequestType type = RequestType::invite;
  RequestStatus status = RequestStatus::Sent;
  std::optional<GenericProperties> data;
  /// On the game's clock.
  std::string createDate;

  static const char* GetTableName() { return "request_state"; }
  const std::string& GetId() const { return id; }
};
NUVO_RECORD(RequestStateData, id, sender, receiver, requestNetworkId, type, status, data, createDate);

/// The player's new requests, after a synchronisation.
struct RequestReceivedSignal : Signal<std::vector<RequestStateData>> {};

/// The requests that the player sent and received. They travel with the synchronisation. An unknown id is logged as an
/// error and changes nothing.
class RequestStateModel : public SharedStateModel<RequestStateData> {
 public:
  int NewRequestsCount() const { return int(NewRequests().size()); }
  bool HasNewRequests() const { return NewRequestsCount() > 0; }

  std::optional<RequestStateData> GetAppRequestData(std::string_view id) const;
  std::string GetSender(std::string_view id) const { return Request(id).sender; }
  std::string GetReceiver(std::string_view id) const { return Request(id).receiver; }
  std::string GetCreateDate(std::string_view id) const { return Request(id).createDate; }
  /// The type's name.
  std::string GetType(std::string_view id) const;
  /// Expired for an unknown id.
  RequestStatus GetStatus(std::string_view id) const { return Request(id).status; }
  /// True for an unknown id.
  bool CheckRequestStatus(std::string_view id, RequestStatus status) const;
  /// Of the first request from that player.
  RequestType GetRequestType(std::string_view senderId) const;
  bool IsPlayerID(std::string_view id) const;

  /// Stores a request to each friend and has the social network notify them.
  bool CreateAppRequest(const std::vector<std::string>& friendIds, RequestType type);
  bool UpdateAppRequestStatus(std::string_view id, RequestStatus status);
  void MarkReceivedRequest(std::string_view id) { SetStatus(id, RequestStatus::Received); }
  void ClaimReceivedRequest(std::string_view id) { SetStatus(id, RequestStatus::Claimed); }
  /// Marks it so, when it is older than the parameter "RequestExpirationTime" allows.
  bool HasRequestExpired(std::string_view id);

 private:
  bool ValidateAfterSync() override;
  std::vector<RequestStateData> NewRequests() const;
  RequestStateData Request(std::string_view id) const;
  bool SetStatus(std::string_view id, RequestStatus status);
  std::string UnusedId(RequestType type) const;
  void Notify(RequestType type, const std::vector<std::string>& recipients);

  Inject<ServerTime> serverTime{this};
  Inject<RequestReceivedSignal> requestReceivedSignal{this};
  Inject<ISocialNetworkService> socialNetwork{this};
  Inject<RelationshipStateModel> relationshipStateModel{this};
  Inject<GeneralParameterConfigModel> parameters{this};
};

}  // namespace nuvo
