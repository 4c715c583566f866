#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/flow/Inject.h"
#include "engine/flow/Routine.h"
#include "online/connection/RequestResult.h"
#include "online/connection/ServerPath.h"
#include "online/social/SocialConnectData.h"

namespace nuvo {

class EventStateModel;
class IGameDB;
class SocialStateModel;
struct HttpOptions;

enum class VantaAnalyticsEventType { LevelReport, ReviveReport, CinemaReport, CustomReport };

/// The one place that talks HTTP to the game server. Any number of requests may be under way at once: each keeps the
/// address and the token that it started with. With no server configured nothing is sent, and it counts as unreachable.
class ConnectionHandler : public Injectable {
 public:
  enum class RequestType {
    Login = 1,
    GetData,
    SyncData,
    ConnectToSocialNetwork = 5,
    GetVersion,
    GetAvatar,
    UploadConfig,
    GetRelationshipsScores,
    PushNotificationData,
    GetServerTime,
    RefreshRelationships,
    EventSystemRegistration,
    GetTopLeaderboardRequest,
    GetRankAndNeighboursRequest,
    GetCountry
  };

  static constexpr int kMaxRequestRetries = 3;
  static constexpr float kRequestFailWaitTime = 0.5f;

  /// For a handler that is not injected; it cannot send the event requests. Without a database the token is empty.
  void Init(IGameDB* database);

  /// Calls back once, from within the routine. `data` is the kind's argument: a body, an id or a push token.
  Routine SendRequest(RequestType type, RequestCallback callback, std::string data = {},
                      SocialConnectData socialConnectData = {}, std::string uploadTableName = {});
  /// One attempt, whose answer nobody reads.
  Routine SendAnalyticsReport(VantaAnalyticsEventType eventType, std::string data, std::string customEndPoint = {});

 protected:
  struct Request {
    std::string logName;
    ServerPath path;
    /// With one, the request is a POST.
    std::optional<std::string> body;
  };

  /// For a POST that carries no data.
  static constexpr const char* kEmptyBody = " ";

  /// Retries are logged under `kindName`, if there is one. A missing or invalid request ends with BadRequest.
  Routine Send(std::optional<Request> request, RequestCallback callback, std::string kindName = {});

  Inject<SocialStateModel> socialStateModel{this};

 private:
  struct Outcome {
    RequestResult result = RequestResult::BadRequest;
    std::string text;
  };

  void OnInjected() override { Init(gameDB); }
  std::optional<Request> BuildRequest(RequestType type, const std::string& data, const SocialConnectData& social,
                                      const std::string& uploadTableName) const;
  HttpOptions Prepare(const Request& request) const;
  void LogRequest(const Request& request, const HttpOptions& options) const;
  static Routine Attempt(HttpOptions options, Outcome& outcome);

  /// Outlives every handler.
  IGameDB* database_ = nullptr;
  std::string url_, clientVersion_, clientConfigVersion_;

  Inject<IGameDB> gameDB{this};
  Inject<EventStateModel> eventStateModel{this};
};
NUVO_ENUM(ConnectionHandler::RequestType, Login, GetData, SyncData, ConnectToSocialNetwork, GetVersion, GetAvatar,
          UploadConfig, GetRelationshipsScores, PushNotificationData, GetServerTime, RefreshRelationships,
          EventSystemRegistration, GetTopLeaderboardRequest, GetRankAndNeighboursRequest, GetCountry);

}  // namespace nuvo
