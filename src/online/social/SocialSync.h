#pragma once

#include <string>

#include "engine/flow/RoutineHost.h"
#include "online/connection/ConnectionHandler.h"

namespace nuvo {

class GeneralParameterConfigModel;
class ModelSyncService;
class RelationshipScoreStateModel;
struct RelationshipsScoresUpdateSignal;
struct SocialNetworkServerVerificationCompleteSignal;
struct SocialSyncCompletedSignal;
struct SocialSyncStartedSignal;
struct SyncSharedStateSignal;
struct SyncStatesSignal;

class ISocialSync {
 public:
  virtual ~ISocialSync() = default;

  /// Fetches the friends' scores of a level, unless that was tried a short while ago.
  virtual void RefreshRelationsScores(const std::string& levelConfigId) = 0;
  /// Has the server look for the player's friends again.
  virtual void RefreshRelationships() = 0;
};

/// Links the user of a social network to the player's account, or switches to the account that the user already has.
class SocialSync : public ISocialSync, public Injectable {
 public:
  void ConnectToNetwork(SocialConnectData data);
  /// The server's rows of that player then replace the local ones. "0" starts a new player.
  void SwitchUser(const std::string& playerId);

  void RefreshRelationsScores(const std::string& levelConfigId) override;
  void RefreshRelationships() override;

 private:
  using RequestType = ConnectionHandler::RequestType;

  void OnInjected() override;
  Routine Connect(SocialConnectData data);
  void HandleConnectToNetworkResponse(const SocialConnectData& data, RequestResult result, const std::string& response);
  bool AreScoresDue(const std::string& levelConfigId) const;
  void HandleGetRelationshipsScoresResponse(const std::string& levelConfigId, RequestResult result,
                                            const std::string& response);

  ConnectionHandler connectionHandler_;
  RoutineHost routines_;

  Inject<SocialStateModel> socialStateModel{this};
  Inject<IGameDB> gameDB{this};
  Inject<ModelSyncService> modelSync{this};
  Inject<GeneralParameterConfigModel> generalParameterConfigModel{this};
  Inject<SyncStatesSignal> syncStatesSignal{this};
  Inject<SyncSharedStateSignal> syncSharedStateSignal{this};
  Inject<RelationshipScoreStateModel> relationshipScoreStateModel{this};
  Inject<RelationshipsScoresUpdateSignal> relationshipsScoresUpdateSignal{this};
  Inject<SocialSyncStartedSignal> socialSyncStartedSignal{this};
  Inject<SocialSyncCompletedSignal> socialSyncCompletedSignal{this};
  Inject<SocialNetworkServerVerificationCompleteSignal> verificationCompleteSignal{this};
};

}  // namespace nuvo
