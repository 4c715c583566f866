#include "online/sync/ModelSyncService.h"

#include <algorithm>

#include "data/database/IGameDB.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "kernel/config/VantaSettingsData.h"
#include "online/connection/ConnectionSettings.h"
#include "online/connection/PlayerInfoService.h"
#include "online/sync/ServerUpdate.h"
#include "online/sync/SyncLog.h"
#include "util/StringExtensions.h"
#include "util/ValueText.h"

namespace nuvo {
namespace {

using SyncType = ModelSyncService::SyncType;
using enum ModelSyncService::SyncLoopState;

constexpr float kUploadPeriodSeconds = 5;
/// The start waits for the server's first answer, and ends the game if it waits 45 s in all (the kernel's
/// `GameInitializer::startUpLimit`): a slow or silent server must leave it time to go on and play offline.
constexpr float kLongestWaitSeconds = 30;
/// Older than any row, so that the server sends them all.
constexpr std::string_view kEarliestStamp = "2015-01-01T12:00:00Z";

SyncType ParseSyncType(std::string_view text) {
  for (const SyncType type : {SyncType::Continuous, SyncType::OnDemand, SyncType::Off})
    if (StringExtensions::ToLower(EnumName(type)) == StringExtensions::ToLower(text)) return type;
  Log::Error(
      "{}: Wrong configuraton in connection config file, the syncType key is not of the type SyncType \n Message "
      "received:there is no sync type \"{}\"",
      kSyncTag, text);
  return SyncType::OnDemand;
}

}  // namespace

void ModelSyncService::OnInjected() {
  connectionHandler_.Init(gameDB);
  initialized_ = true;
}

Promise<> ModelSyncService::TryConnectToServer() {
  if (IsUploadScene()) {
    LogSync("Running in upload mode - skipping connection with the server...");
  } else if (Application::kIsEditor && !VantaSettingsData::Instance().isConnectionEnabled) {
    LogSync("Editor Connection is disabled in vanta settings - will not fetch GLD from the server");
  } else if (initialized_) {
    ReadConfiguration();
    if (syncType_ != SyncType::Off) {
      routines_.Run(WaitForState(Connected));
      routines_.Run(syncType_ == SyncType::Continuous ? AsyncLoop() : StartOnDemandMode(false));
      return promise_;
    }
  }
  promise_.Resolve();
  return promise_;
}

void ModelSyncService::ReadConfiguration() {
  syncType_ = ParseSyncType(ConnectionSetting("syncType", "Continuous"));
  syncLoopLength_ = ParseFloat(ConnectionSetting("syncLoopLength")).value_or(syncLoopLength_);
  if (syncLoopLength_ > kLongestWaitSeconds) {
    Log::Warning("ModelSync syncLoopLength {} is longer than the start may wait for a server; it waits {} s",
                 syncLoopLength_, kLongestWaitSeconds);
    syncLoopLength_ = kLongestWaitSeconds;
  }
  const std::string enabled = ConnectionSetting("syncEnabled");
  dataSyncEnabled_ = ParseBool(enabled).value_or(enabled != "0");
}

bool ModelSyncService::IsUploadScene() { return Scenes::Current().find("Upload") != std::string::npos; }

Routine ModelSyncService::WaitForState(SyncLoopState state) {
  LogSync("Waiting for state={} (current={})", EnumName(state), EnumName(syncState_));
  int waited = 0;
  for (; syncState_ != state && waited < syncLoopLength_; ++waited) co_await Seconds(1);
  LogSync("ModelSyncService state: {} Waited for state={} {} seconds.", EnumName(syncState_), EnumName(state), waited);
  if (syncState_ == state) co_return;

  timedOut_ = true;
  LogSync("ModelSync - Timing out...");
  promise_.Resolve();
  modelSyncCompletedSignal->Dispatch();
}

Routine ModelSyncService::WaitWhileInState(float seconds, SyncLoopState state) {
  timedOut_ = false;
  for (float left = seconds; left > 0 && syncState_ == state; left -= 1) co_await Seconds(std::min(left, 1.0f));
}

Routine ModelSyncService::AsyncLoop() {
  while (true) {
    co_await Connect();
    if (IsConnecting()) co_return;
    if (syncState_ == Connected) {
      co_await WaitWhileInState(kUploadPeriodSeconds, Connected);
      co_await TrySyncData();
    } else {
      co_await WaitWhileInState(1, DisconnectedOnHold);
    }
  }
}

Routine ModelSyncService::StartOnDemandMode(bool sync) {
  timedOut_ = false;
  co_await Connect();
  if (sync) co_await TrySyncData();
}

Routine ModelSyncService::Connect() {
  while (IsConnecting() && !timedOut_) {
    if (exchanging_)
      co_await NextFrame();
    else
      co_await (syncState_ == LoggingIn ? TryLogin() : TryGetPlayerData());
  }
}

Routine ModelSyncService::TryLogin() {
  LogSync("TryLogin");
  gameDB->SaveSyncInfo("token", "");
  co_await Exchange(RequestType::Login, &ModelSyncService::HandleLoginResponse);
}

Routine ModelSyncService::TryGetPlayerData() {
  LogSync("TryGetPlayerData");
  co_await Exchange(RequestType::GetData, &ModelSyncService::HandleGetdataResponse);
}

Routine ModelSyncService::TrySyncData() {
  while (exchanging_) co_await NextFrame();
  // During an account switch the rows are still the previous player's.
  if (syncState_ != Connected) co_return;

  // Rows of an upload that failed go again.
  gameDB->SetSyncStatus(SyncStatus::InProgress, SyncStatus::Outdated);
  std::string body = UploadBody(gameDB->GetOutdatedData());
  LogSync("TrySyncData updates:\n{}", body);
  co_await Exchange(RequestType::SyncData, &ModelSyncService::HandleSyncStateResponse, std::move(body));
}

Routine ModelSyncService::Exchange(RequestType type, Handler handler, std::string body) {
  exchanging_ = true;
  const auto answered = [this, handler, account = account_](RequestResult result, const std::string& response) {
    if (account != account_) return;
    exchanging_ = false;
    (this->*handler)(result, response);
  };
  co_await connectionHandler_.SendRequest(type, answered, std::move(body));
}

Routine ModelSyncService::TryGetVersion() {
  LogSync("TryGetVersion");
  gameDB->SaveSyncInfo("token", "");
  co_await connectionHandler_.SendRequest(RequestType::GetVersion,
                                          std::bind_front(&ModelSyncService::HandleGetVersionResponse, this));
}

void ModelSyncService::GetServerTime() {
  routines_.Run(connectionHandler_.SendRequest(RequestType::GetServerTime,
                                               std::bind_front(&ModelSyncService::HandleServerTimeResponse, this)));
}

int ModelSyncService::GetMaxProgress() { return ParseInt(gameDB->LoadSyncInfo("maxProgress")).value_or(0); }

void ModelSyncService::ReportMaxProgress(int maxProgress) {
  gameDB->SaveSyncInfo("maxProgress", std::to_string(maxProgress));
}

void ModelSyncService::SyncData() {
  if (syncType_ != SyncType::OnDemand)
    return Log::Warning("{}: SyncData will only work when syncType is OnDemand, sync type is now {}", kSyncTag,
                        EnumName(syncType_));
  if (!dataSyncEnabled_)
    return Log::Warning("{}: DataSync is disabled, will not attempt to sync player state", kSyncTag);

  timedOut_ = false;
  if (syncState_ == Connected) {
    routines_.Run(TrySyncData());
  } else if (!loggedIn_) {
    syncState_ = LoggingIn;
    routines_.Run(StartOnDemandMode(true));
  } else {
    Log::Warning(
        "{}: Sync Data was called before sync state is ready, listen to the ModelSyncCompletedSignal to know when it "
        "is safe to sync data. Current Sync State:{}",
        kSyncTag, EnumName(syncState_));
  }
}

void ModelSyncService::SwitchUserAndRestartFlow(const std::string& newPlayerId) {
  ++account_;
  exchanging_ = timedOut_ = startedNewPlayer_ = false;
  gameDB->SaveSyncInfo("token", "");
  BRPlayerPrefs::SetValue("SwitchPlayerInProgress", true);
  BRPlayerPrefs::SetValue(PlayerInfoService::kKeyPlayerId, newPlayerId);
  gameDB->SaveSyncInfo("lastStateUpdate", kEarliestStamp);
  gameDB->SaveSyncInfo("lastSharedStateUpdate", kEarliestStamp);
  Restart(LoggingIn);
  routines_.Run(StartOnDemandMode(true));
}

void ModelSyncService::RestartFlow(bool sync) {
  Restart(GettingSync);
  routines_.Run(StartOnDemandMode(sync));
}

void ModelSyncService::Restart(SyncLoopState state) {
  syncState_ = state;
  modelSyncStartSignal->Dispatch();
}

Routine ModelSyncService::SendConfig(ConfigUpload upload) {
  if (!IsUploadScene() || !(Application::kIsEditor || editorMode_)) {
    Log::Error("{}: Uploading is allowed only from the upload scene inside the editor", kSyncTag);
    co_return;
  }
  co_await connectionHandler_.SendRequest(RequestType::UploadConfig,
                                          std::bind_front(&ModelSyncService::HandleUploadConfigRepsonse, this),
                                          upload.body, {}, upload.serverTableName);
}

}  // namespace nuvo
