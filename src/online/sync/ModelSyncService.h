#pragma once

#include <string>

#include "data/sync/ISyncService.h"
#include "engine/flow/Promise.h"
#include "engine/flow/RoutineHost.h"
#include "online/connection/ConnectionHandler.h"
#include "online/connection/ConnectionSignals.h"
#include "online/sync/ConfigUpload.h"

namespace nuvo {

class IGeneralDialogService;
class ServerTime;
struct ServerUpdate;
struct SyncConfigsSignal;
struct SyncSharedStateSignal;
struct SyncStatesSignal;

/// The flow starts again from the login.
struct ModelSyncStartSignal : Signal<> {};
/// A download was stored, or start-up stopped waiting for one.
struct ModelSyncCompletedSignal : Signal<> {};

/// Keeps the database in step with the game server: logs in, downloads (the server's rows win), and uploads the rows
/// that the models marked. An answer is stored whole or not at all. One failed request puts the flow on hold.
class ModelSyncService : public ISyncService, public Injectable {
 public:
  enum class SyncType { Continuous, OnDemand, Off };
  enum class SyncLoopState { LoggingIn, GettingSync, Connected, DisconnectedOnHold };

  /// For content tools: a download then takes only the catalogues, and UploadConfig is allowed.
  void Init(bool editorMode) { editorMode_ = editorMode; }

  /// Starts the flow that the configuration names. Resolves with the first download, or when the wait for it runs out;
  /// at once when synchronisation is off.
  Promise<> TryConnectToServer();
  SyncLoopState State() const { return syncState_; }
  /// Gives up after the configured "syncLoopLength", which also stops a login or download that is under way.
  Routine WaitForState(SyncLoopState state);
  bool IsTimeOut() const { return timedOut_; }

  int GetMaxProgress() override;
  void ReportMaxProgress(int maxProgress) override;
  void SyncData() override;
  void GetServerTime() override;
  Routine TryGetVersion();

  /// Logs in as that player, whose rows then replace the local ones.
  void SwitchUserAndRestartFlow(const std::string& newPlayerId);
  void RestartFlow(bool sync);
  void RestartFlowAfterUserSwitch() { Restart(SyncLoopState::LoggingIn); }
  void RestartFlowAfterBackground() { Restart(SyncLoopState::LoggingIn); }
  void ResumeConnectionAfterHold() { Restart(SyncLoopState::LoggingIn); }

  /// Also for the failed requests of other services.
  void HandleErrorResponse(RequestResult result, const std::string& response);
  /// For an answer that came as Ok and is of no use.
  void HandleUnreadableResponse(const std::string& response);
  /// The button, if it has a caption, resumes the flow.
  void ShowErrorDialog(IGeneralDialogService& dialog, std::string title, std::string message, std::string button);

  /// Sends a catalogue record to the server. Only for content tools, in a scene whose name contains "Upload".
  template <IConfigData T>
  Routine UploadConfig(const T& record) {
    return SendConfig(ConfigUpload::Of(record));
  }

 private:
  using RequestType = ConnectionHandler::RequestType;
  using Handler = void (ModelSyncService::*)(RequestResult result, const std::string& response);

  void OnInjected() override;
  void ReadConfiguration();
  static bool IsUploadScene();
  void Restart(SyncLoopState state);
  bool IsConnecting() const {
    return syncState_ == SyncLoopState::LoggingIn || syncState_ == SyncLoopState::GettingSync;
  }

  Routine AsyncLoop();
  Routine StartOnDemandMode(bool sync);
  Routine WaitWhileInState(float seconds, SyncLoopState state);
  /// Logs in and downloads, unless a request fails or the time runs out.
  Routine Connect();
  Routine TryLogin();
  Routine TryGetPlayerData();
  Routine TrySyncData();
  /// A request of the flow, of which there is one at a time.
  Routine Exchange(RequestType type, Handler handler, std::string body = {});
  Routine SendConfig(ConfigUpload upload);

  void HandleLoginResponse(RequestResult result, const std::string& response);
  void HandleGetdataResponse(RequestResult result, const std::string& response);
  void HandleSyncStateResponse(RequestResult result, const std::string& response);
  void HandleServerTimeResponse(RequestResult result, const std::string& response);
  void HandleGetVersionResponse(RequestResult result, const std::string& response);
  void HandleUploadConfigRepsonse(RequestResult result, const std::string& response);
  bool CheckSyncTimeout() const;
  /// Sets the clock and has the models reload.
  void Announce(const ServerUpdate& update);
  void StartNewPlayer();

  SyncType syncType_ = SyncType::Continuous;
  SyncLoopState syncState_ = SyncLoopState::LoggingIn;
  FlowDisconnectReason flowDisconnectReason_ = FlowDisconnectReason::Undefined;
  float syncLoopLength_ = 5;
  bool dataSyncEnabled_ = true, initialized_ = false, editorMode_ = false;
  bool loggedIn_ = false, timedOut_ = false, exchanging_ = false;
  /// Since the last download. A server that does not find the new player either must not be asked forever.
  bool startedNewPlayer_ = false;
  /// Counts account switches, so that an answer meant for the previous player is dropped.
  int account_ = 0;
  Promise<> promise_;
  ConnectionHandler connectionHandler_;
  RoutineHost routines_;

  Inject<ModelSyncStartSignal> modelSyncStartSignal{this};
  Inject<SyncStatesSignal> syncStatesSignal{this};
  Inject<SyncConfigsSignal> syncConfigsSignal{this};
  Inject<SyncSharedStateSignal> syncSharedStateSignal{this};
  Inject<ModelSyncCompletedSignal> modelSyncCompletedSignal{this};
  Inject<ConnectionDisconnectedSignal> connectionDisconnectedSignal{this};
  Inject<IGameDB> gameDB{this};
  Inject<ServerTime> serverTime{this};
};
NUVO_ENUM(ModelSyncService::SyncType, Continuous, OnDemand, Off);
NUVO_ENUM(ModelSyncService::SyncLoopState, LoggingIn, GettingSync, Connected, DisconnectedOnHold);

}  // namespace nuvo
