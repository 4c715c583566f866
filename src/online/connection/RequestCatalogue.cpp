/*
 * Turns a kind of request and its argument into the path, the log name and the optional body that
 * Send needs. SendRequest passes its arguments to BuildRequest, which starts from the stored
 * player id and has one case for each kind, with two local helpers for paths that several kinds
 * share. The body alone decides whether a request is a POST, so a kind that posts without data
 * carries kEmptyBody.
 */
#include "data/database/IGameDB.h"
#include "online/connection/ConnectionHandler.h"
#include "online/connection/PlayerInfoService.h"
#include "online/events/EventStateModel.h"
#include "online/social/SocialStateModel.h"

namespace nuvo {

// The arguments come by value because a coroutine keeps its own copies of them, while references
// could dangle once it is suspended.
Routine ConnectionHandler::SendRequest(RequestType type, RequestCallback callback, std::string data,
                                       SocialConnectData socialConnectData, std::string uploadTableName) {
  co_await Send(BuildRequest(type, data, socialConnectData, uploadTableName), std::move(callback), EnumName(type));
}

std::optional<ConnectionHandler::Request> ConnectionHandler::BuildRequest(RequestType type, const std::string& data,
                                                                          const SocialConnectData& social,
                                                                          const std::string& uploadTableName) const {
  const std::string playerId = PlayerInfoService::PlayerId();
  // On a device that has never logged in this is players/0.
  ServerPath player = ServerPath("players").Segment(playerId);

  // Extends the player's path in place, so it may run only once for each request. Without a
  // database the values are empty, but the keys are still sent.
  const auto withStamps = [&](bool configToo) {
    const auto stored = [&](std::string_view key) { return database_ ? database_->LoadSyncInfo(key) : ""; };
    player.Query("lastStateUpdate", stored("lastStateUpdate"));
    if (configToo) player.Query("lastConfigUpdate", stored("lastConfigUpdate"));
    // The value sent as lastSharedUpdate is stored under a different key, lastSharedStateUpdate.
    return player.Query("lastSharedUpdate", stored("lastSharedStateUpdate"))
        .Query("maxProgress", stored("maxProgress"));
  };
  // The argument is the event's id here. Event e7 with bucket 3 gives
  // events/e7/bucket/3/leaderboard; an event that the player never joined gets bucket 0.
  const auto leaderboard = [&] {
    const std::string bucket = std::to_string(eventStateModel->GetPlayerBucket(data));
    return ServerPath("events").Segment(data).Segment("bucket").Segment(bucket).Segment("leaderboard");
  };

  switch (type) {
    case RequestType::Login:
      return Request{"LoginRequest",
                     ServerPath("players/login").Query("playerId", playerId).Query("platform", "Android"), kEmptyBody};
    case RequestType::GetData:
      return Request{"GetDataRequest", withStamps(true)};
    case RequestType::SyncData:
      return Request{"SaveRequest", withStamps(false), data};
    case RequestType::ConnectToSocialNetwork:
      player.Segment("socialstate").Query("type", EnumName(social.network)).Query("id", social.userId);
      player.SecretQuery("socialToken", social.userToken).FormQuery("playerName", social.userName);
      player.FormQuery("playerEmail", social.email).FormQuery("playerImage", social.photoUrl);
      // The body makes a first connection a POST; a later one has no body and is not.
      return Request{"ConnectToNetworkRequest", player,
                     social.firstTimeConnect ? std::optional("FirstTimeConnect") : std::nullopt};
    case RequestType::GetVersion:
      return Request{"GetVersionRequest", ServerPath("version")};
    case RequestType::GetAvatar:
      return Request{"GetAvatarRequest", ServerPath("players").Segment(data).Segment("avatar")};
    case RequestType::UploadConfig:
      // An empty name would leave a path that names no table, so no request is built and Send ends
      // with BadRequest.
      if (uploadTableName.empty()) return std::nullopt;
      return Request{"UploadConfigDataRequest", ServerPath("admin/gamedata").Segment(uploadTableName), data};
    case RequestType::GetRelationshipsScores:
      // The server spells it so.
      return Request{"GetRelationshipsScoresRequest", player.Segment("realtionshipsScore").Segment(data)};
    case RequestType::PushNotificationData:
      return Request{"GetTokenRequest", player.Segment("pushToken").SecretQuery("registerToken", data)};
    case RequestType::GetServerTime:
      return Request{"GetServerTime", ServerPath("serverTime")};
    case RequestType::RefreshRelationships:
      return Request{"RefreshRelationshipsRequest", player.Segment("refreshRelationships"), kEmptyBody};
    case RequestType::EventSystemRegistration: {
      ServerPath path = ServerPath("events").Segment(data).Segment("players").Segment(playerId);
      return Request{"RegisterEventRequest", path.FormQuery("playerName", socialStateModel->GetPlayerName()),
                     kEmptyBody};
    }
    case RequestType::GetTopLeaderboardRequest:
      return Request{"TopEventLeaderboardRequest", leaderboard().Segment("top")};
    case RequestType::GetRankAndNeighboursRequest:
      return Request{
          "RankAndNeighboursRequest",
          leaderboard().Segment("neighbors").Query("score", std::to_string(eventStateModel->GetEventScore(data)))};
    case RequestType::GetCountry:
      return Request{"GetCountryRequest", ServerPath("country")};
  }
  // Reached only by a value without a name, such as 4, which the numbering skips between SyncData
  // and ConnectToSocialNetwork.
  return std::nullopt;
}

}  // namespace nuvo
