#include "online/social/SocialSync.h"

#include <chrono>
#include <cstdlib>

#include "data/settings/GeneralParameterConfigModel.h"
#include "kernel/config/VantaSettingsData.h"
#include "kernel/log/CoreLogger.h"
#include "online/connection/Answers.h"
#include "online/connection/ConnectionSettings.h"
#include "online/connection/PlayerInfoService.h"
#include "online/friends/RelationshipScoreStateModel.h"
#include "online/social/SocialSignals.h"
#include "online/social/SocialStateModel.h"
#include "online/sync/ModelSyncService.h"
#include "online/sync/ServerUpdate.h"
#include "util/LogText.h"
#include "util/ValueText.h"

namespace nuvo {
namespace {

constexpr std::string_view kTag = "SocialSync";

template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
  Log::Info("{}: {}", kTag, Log::Format(format, std::forward<Args>(args)...));
}

/// Developers can pose as another user of a network.
std::string EffectiveUserId(const SocialConnectData& data) {
  constexpr std::pair<SocialNetwork, const char*> kOverrides[] = {{SocialNetwork::Facebook, "fakeSFacebookId"},
                                                                  {SocialNetwork::GameCenter, "fakeGameCenterId"},
                                                                  {SocialNetwork::PlayServices, "fakePlayServicesId"}};
  for (const auto& [network, key] : kOverrides)
    if (network == data.network && ConnectionSetting(key, "0") != "0") return ConnectionSetting(key);
  return data.userId;
}

struct LinkedAccount {
  std::string playerId;
  std::optional<Json> socialState;
};

LinkedAccount ReadLinkedAccount(const Json& answer) {
  LinkedAccount account{TextOf(RequireMember(answer, "playerId"))};
  if (account.playerId.empty()) throw JsonError("no player");
  if (const Json* state = FindMember(answer, "socialState")) {
    // Throws unless the model will be able to read it.
    RecordText<SocialStateData>::Read(JsonText(*state));
    account.socialState = *state;
  }
  return account;
}

/// Request times are stored in steps of 100 ns since 1601.
using FileTime = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

FileTime FileTimeNow() { return UtcNow() - std::chrono::sys_days(std::chrono::year(1601) / 1 / 1); }

std::string RequestTimeKey(const std::string& levelConfigId) { return "rslt_" + levelConfigId; }

}  // namespace

void SocialSync::OnInjected() {
  Note("SocialSync.Init");
  connectionHandler_.Init(gameDB);
  CoreLogger::RegisterModule(kTag);
}

void SocialSync::ConnectToNetwork(SocialConnectData data) {
  const std::string id = EffectiveUserId(data);
  Note("SocialSync.ConnectToNetwork: network={} userId={} ({})", EnumName(data.network), data.userId,
       id == data.userId ? "not overriden by config" : "after config override=" + id);
  data.userId = id;
  routines_.Run(Connect(std::move(data)));
}

Routine SocialSync::Connect(SocialConnectData data) {
  if (data.userId == socialStateModel->GetNetworkUserId(data.network)) {
    Note("ConnectToNetwork - connected to {}", EnumName(data.network));
    if (data.initiatedByUser) verificationCompleteSignal->Dispatch(data.network);
    socialSyncCompletedSignal->Dispatch();
    co_return;
  }

  Note("ConnectToNetworkCoro - attempting to set user id of {} to {}", EnumName(data.network), data.userId);
  Note("ConnectToNetworkCoro - waiting for ModelSync to connect");
  co_await modelSync->WaitForState(ModelSyncService::SyncLoopState::Connected);

  Note("ConnectToNetworkCoro - sending request");
  const std::string previousId = socialStateModel->GetNetworkUserId(data.network);
  data.firstTimeConnect = previousId.empty();
  Note("firstTimeConnect= {} previousUserId=[{}]", LogText(data.firstTimeConnect), previousId);
  socialSyncStartedSignal->Dispatch();
  co_await connectionHandler_.SendRequest(RequestType::ConnectToSocialNetwork,
                                          std::bind_front(&SocialSync::HandleConnectToNetworkResponse, this, data), "",
                                          data);
}

void SocialSync::HandleConnectToNetworkResponse(const SocialConnectData& data, RequestResult result,
                                                const std::string& response) {
  Note("{}", AnswerLogLine("HandleConnectToNetworkResponse", result, response));
  if (result != RequestResult::Ok) return modelSync->HandleErrorResponse(result, response);
  const auto account = TryReadAnswer(response, ReadLinkedAccount);
  if (!account) return modelSync->HandleUnreadableResponse(response);

  if (account->socialState) {
    Note("Got social update");
    const char* stateName = SocialStateData::GetStateName();
    if (!account->socialState->empty() && gameDB->SyncState(stateName, JsonText(*account->socialState)))
      syncStatesSignal->Dispatch({stateName});
  }

  const std::string storedId = PlayerInfoService::PlayerId();
  if (account->playerId == PlayerInfoService::kNoPlayer) {
    Note("HandleConnectToNetworkResponse - got \"0\", no action required");
  } else if (account->playerId != storedId) {
    Note("HandleConnectToNetworkResponse - got new user id from server: {}, switching to it from {}", account->playerId,
         storedId);
    return SwitchUser(account->playerId);
  } else {
    Note(
        "HandleConnectToNetworkResponse - got same user id, first time connected to this network => saving new network "
        "user id in state.");
    socialStateModel->SetNetworkUserId(data.network, data.userId);
  }
  socialSyncCompletedSignal->Dispatch();
}

void SocialSync::SwitchUser(const std::string& playerId) {
  Note("SwitchUser - {}",
       playerId == PlayerInfoService::kNoPlayer ? "staring new game" : "switching to playerId " + playerId);
  gameDB->SaveSyncInfo("playerId", playerId);
  gameDB->SaveSyncInfo("lastStateUpdate", "");
  modelSync->SwitchUserAndRestartFlow(playerId);
}

void SocialSync::RefreshRelationsScores(const std::string& levelConfigId) {
  if (!ParseInt(levelConfigId))
    Log::Error(
        "{}: SocialSync.RefreshRelationsScores - cannot get score for a non-numeric level config id. levelConfigId={}",
        kTag, levelConfigId);
  const bool due = AreScoresDue(levelConfigId);
  if (!VantaSettingsData::Instance().socialScoreRefreshCoolDownEnabled)
    Note("SocialSync.RefreshRelationsScores - Cooldown is disabled");
  else if (!due)
    return Note("SocialSync.RefreshRelationsScores - Skipping scores refresh...");

  Note("SocialSync.RefreshRelationsScores - Attempting to refresh friends scores");
  routines_.Run(connectionHandler_.SendRequest(
      RequestType::GetRelationshipsScores,
      std::bind_front(&SocialSync::HandleGetRelationshipsScoresResponse, this, levelConfigId), levelConfigId));
}

bool SocialSync::AreScoresDue(const std::string& levelConfigId) const {
  if (!relationshipScoreStateModel->GetScores(levelConfigId)) {
    Note("SocialSync.RefreshRelationsScores - No scores found for level");
    return true;
  }
  using Hours = std::chrono::duration<double, std::ratio<3600>>;
  const FileTime last(std::strtoll(BRPlayerPrefs::GetValue(RequestTimeKey(levelConfigId), "0").c_str(), nullptr, 10));
  const Hours interval(generalParameterConfigModel->GetFloat("RelationsScoreRequestInterval", 1));
  if (FileTimeNow() <= last + interval) return false;
  Note("SocialSync.RefreshRelationsScores - Relations score request interval time passed");
  return true;
}

void SocialSync::HandleGetRelationshipsScoresResponse(const std::string& levelConfigId, RequestResult result,
                                                      const std::string& response) {
  BRPlayerPrefs::SetValue(RequestTimeKey(levelConfigId), std::to_string(FileTimeNow().count()));
  if (result != RequestResult::Ok) return Note("error getting relationships scores");
  Note("{}", AnswerLogLine("HandleGetRelationshipsScoresResponse", result, response, kShortLogLength));

  const std::string table = RelationshipScoreStateData::GetTableName();
  auto update = TryReadAnswer(response, std::bind_front(ServerUpdate::OfListRows, table));
  if (!update) return Log::Warning("{}: relationships scores response bad format A", kTag);
  if (update->listRows.empty() || !update->Store(*gameDB)) return;

  std::set<std::string> levels;
  for (const ServerUpdate::Entry& row : update->listRows) levels.insert(row.id);
  syncSharedStateSignal->Dispatch({table});
  relationshipsScoresUpdateSignal->Dispatch(levels);
}

void SocialSync::RefreshRelationships() {
  routines_.Run(
      connectionHandler_.SendRequest(RequestType::RefreshRelationships, [](RequestResult, const std::string&) {}));
}

}  // namespace nuvo
