#include "data/database/IGameDB.h"
#include "data/sync/SyncSignals.h"
#include "data/time/ServerTime.h"
#include "kernel/facade/IGeneralDialogService.h"
#include "online/connection/Answers.h"
#include "online/connection/PlayerInfoService.h"
#include "online/sync/ModelSyncService.h"
#include "online/sync/ServerUpdate.h"
#include "online/sync/SyncLog.h"

namespace nuvo {
namespace {

/// The server's own words, run together as it sends them.
constexpr std::string_view kPlayerNotFound = "User not foundPlayer not found";

struct Login {
  int64_t playerId;
  std::string token;
};

Login ReadLogin(const Json& answer) {
  return {FromJson<int64_t>(RequireMember(answer, "playerId")), TextOf(RequireMember(answer, "token"))};
}

std::optional<FlowDisconnectReason> ReasonOf(RequestResult result, const ServerErrorData& error) {
  using enum FlowDisconnectReason;
  if (result == RequestResult::NoInternet) return NoInternet;
  if (result == RequestResult::CantReachServer) return CantReachServer;
  if (result == RequestResult::InternalServerError) return ServerInternalError;
  if (result == RequestResult::UnAuthorized || error.code == ServerErrorData::kTokenExpired) return ExpiredToken;
  if (error.code == ServerErrorData::kUpdateRequired) return ClientUpdateStarted;
  return std::nullopt;
}

}  // namespace

bool ModelSyncService::CheckSyncTimeout() const {
  if (timedOut_) Log::Warning("{}: ModelSync - Stopping sync flow due to time out", kSyncTag);
  return timedOut_;
}

void ModelSyncService::HandleLoginResponse(RequestResult result, const std::string& response) {
  if (CheckSyncTimeout()) return;
  // The token is hidden before the answer that brings it is logged, whatever the answer calls it.
  const auto login = result == RequestResult::Ok ? TryReadAnswer(response, ReadLogin) : std::nullopt;
  if (login) Log::HideSecret(login->token);
  LogSync("{}", AnswerLogLine("HandleLoginResponse", result, response, 300));
  if (result != RequestResult::Ok) return HandleErrorResponse(result, response);
  if (!login) return HandleUnreadableResponse(response);

  LogSync("Got playerId:{}", login->playerId);
  BRPlayerPrefs::SetValue(PlayerInfoService::kKeyPlayerId, std::to_string(login->playerId));
  LogSync("Got a token");
  gameDB->SaveSyncInfo("token", login->token);
  syncState_ = SyncLoopState::GettingSync;
}

void ModelSyncService::HandleGetdataResponse(RequestResult result, const std::string& response) {
  if (CheckSyncTimeout()) return;
  LogSync("{}", AnswerLogLine("HandleGetdataResponse", result, response, kShortLogLength));
  if (result != RequestResult::Ok) return HandleErrorResponse(result, response);
  auto update = TryReadAnswer(response, [&](const Json& answer) {
    return editorMode_ ? ServerUpdate::CataloguesOf(answer) : ServerUpdate::OfDownload(answer, GetMaxProgress());
  });
  if (!update || !update->Store(*gameDB)) return HandleUnreadableResponse(response);
  // A content tool has what it came for, and no player to keep in step.
  syncState_ = editorMode_ ? SyncLoopState::DisconnectedOnHold : SyncLoopState::Connected;
  if (editorMode_) return;

  loggedIn_ = true;
  startedNewPlayer_ = false;
  Announce(*update);
  if (update->runFullSync) {
    LogSync("ModelSync - Running full sync");
    gameDB->SetStateDataAsOutdated();
    routines_.Run(TrySyncData());
  }
  LogSync("Sending event OnModelSyncCompleted");
  timedOut_ = false;
  modelSyncCompletedSignal->Dispatch();
  promise_.Resolve();
}

void ModelSyncService::HandleSyncStateResponse(RequestResult result, const std::string& response) {
  if (CheckSyncTimeout()) return;
  if (result != RequestResult::Ok) return HandleErrorResponse(result, response);
  auto update = TryReadAnswer(response, ServerUpdate::OfUploadAnswer);
  const bool stored = update && gameDB->Transact([&] {
    gameDB->SetSyncStatus(SyncStatus::InProgress, SyncStatus::Updated);
    return update->Store(*gameDB);
  });
  stored ? Announce(*update) : HandleUnreadableResponse(response);
}

void ModelSyncService::Announce(const ServerUpdate& update) {
  if (update.serverTime) serverTime->Set(*update.serverTime);
  if (!update.configs.empty()) syncConfigsSignal->Dispatch(ServerUpdate::Names(update.configs));
  if (!update.listRows.empty()) syncSharedStateSignal->Dispatch(ServerUpdate::Names(update.listRows));
  if (!update.states.empty()) syncStatesSignal->Dispatch(ServerUpdate::Names(update.states));
}

void ModelSyncService::HandleServerTimeResponse(RequestResult result, const std::string& response) {
  if (result != RequestResult::Ok) return HandleErrorResponse(result, response);
  const auto update = TryReadAnswer(response, ServerUpdate::OfTimeAnswer);
  update ? Announce(*update) : HandleUnreadableResponse(response);
}

void ModelSyncService::HandleGetVersionResponse(RequestResult result, const std::string& response) {
  LogSync("{}", AnswerLogLine("HandleGetVersionResponse", result, response, kShortLogLength));
  if (result != RequestResult::Ok) return HandleErrorResponse(result, response);
  LogSync("HandleGetVersionResponse - no update required");
}

void ModelSyncService::HandleUploadConfigRepsonse(RequestResult result, const std::string& response) {
  if (result == RequestResult::Ok)
    return LogSync("{}", AnswerLogLine("HandleUploadConfigRepsonse", result, response, kShortLogLength));
  Log::Error("{}: Error response: {} response: {}", kSyncTag, EnumName(result), AnswerForLog(response));
  HandleErrorResponse(result, response);
}

void ModelSyncService::HandleUnreadableResponse(const std::string& response) {
  Log::Warning("{}: The server's answer could not be read or stored; nothing was changed", kSyncTag);
  HandleErrorResponse(RequestResult::InternalServerError, response);
}

void ModelSyncService::HandleErrorResponse(RequestResult result, const std::string& response) {
  Log::Info("<i>{}</i>: ModelSync.HandleErrorResponse (result={})\nresponse: {}", kSyncTag, EnumName(result),
            AnswerForLog(response, kShortLogLength));
  ServerErrorData error;
  if (result == RequestResult::OkWithErrorInside) {
    error = ServerErrorData::From(response);
    LogSync("Handling server error message: {}", error.ToString());
  }
  flowDisconnectReason_ = ReasonOf(result, error).value_or(flowDisconnectReason_);
  if (error.code == ServerErrorData::kInternalError && error.message == kPlayerNotFound && !startedNewPlayer_)
    StartNewPlayer();
  else
    syncState_ = SyncLoopState::DisconnectedOnHold;
  connectionDisconnectedSignal->Dispatch(flowDisconnectReason_);
}

void ModelSyncService::StartNewPlayer() {
  LogSync("ModelSync.HandleErrorResponse() - PlayerId not found on server => staring new game");
  startedNewPlayer_ = true;
  BRPlayerPrefs::SetValue(PlayerInfoService::kKeyPlayerId, PlayerInfoService::kNoPlayer);
  gameDB->SaveSyncInfo("lastStateUpdate", "");
  Restart(SyncLoopState::LoggingIn);
}

void ModelSyncService::ShowErrorDialog(IGeneralDialogService& dialog, std::string title, std::string message,
                                       std::string button) {
  GeneralDialogData data{.title = std::move(title), .message = std::move(message), .hasCloseButton = false};
  if (!button.empty())
    data.buttons.push_back({std::move(button), [self = Ref(this)] { self->ResumeConnectionAfterHold(); }});
  dialog.Show(std::move(data), /*isOverriding=*/true, /*isCloseOnOutSideTap=*/false, /*stacking=*/false);
}

}  // namespace nuvo
