/*
 * Sends named events with JSON parameters to the analytics service, keeps the counts of sessions
 * and minutes in the game record, and picks the language when it registers. The scene methods
 * build their event names from one table of scene names, so the start and the end of a timed event
 * match when both get the same scene. The methods without a scene parameter that need one read the
 * current scene from the game data at the moment of the call.
 */
#include "game/platform/GamePluginManager.h"

#include <map>

#include "engine/scene/ComponentRegistry.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/DressCodes.h"
#include "game/registry/GameData.h"
#include "game/texts/GameLanguage.h"
#include "game/texts/GameLocalization.h"
#include "presentation/platform/NuvoCommonAndroid.h"
#include "presentation/sdk/IAnalyticsService.h"
#include "publishing/notifications/NotificationService.h"
#include "publishing/rewarded/RewardedAds.h"

namespace nuvo {

namespace {

Json Parameter(const std::string& name, const std::string& value) { return Json::object({{name, value}}); }

// Each search resumes where the last piece was cut out, so neighbours go too: "Makeup_Makeup_Lip"
// becomes "Lip". `part` must not be empty, because an empty one is found at every position and the
// loop would not end.
void RemoveAll(std::string& text, std::string_view part) {
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

NUVO_COMPONENT(GamePluginManager);

void GamePluginManager::OnRegister() {
  rewardedAdReadySignal->Listen(this, [this] { refreshRvSignal->Dispatch(); });
  constexpr float kMinute = 60;
  // The first step comes after a full minute, so totalTime counts whole minutes and a shorter
  // remainder is not added.
  InvokeRepeating(kMinute, kMinute, [this] { recordStateModel->totalTime += 1; });
  recordStateModel->totalSessionNum += 1;
  InitLanguage();
  requestGeneralLocalNotificationSignal->Dispatch();
  requestDressCodesSignal->Dispatch();
}

void GamePluginManager::InitLanguage() {
  language_ = LanguageOfCode(NuvoCommonAndroid::GetCurrentLanguage());
  GameLocalization::MarkAsSet();
  GameLocalization::SetLanguage(LanguageResource(language_));
}

void GamePluginManager::LogEvent(const std::string& eventName, const Json& parameters) {
  // The last argument marks a timed event: false here, true in the LogStartEvent methods, whose
  // events stay open until LogEndEvent is called with the same name.
  flurryAnalystics->LogEvent(eventName, parameters, false);
}

void GamePluginManager::LogEvent(const std::string& eventName, const std::string& paraName,
                                 const std::string& paraValue) {
  LogEvent(eventName, Parameter(paraName, paraValue));
}

void GamePluginManager::LogStartEvent(const std::string& eventName) {
  flurryAnalystics->LogEvent(eventName, Json::object(), true);
}

void GamePluginManager::LogStartEvent(const std::string& eventName, const std::string& paraName,
                                      const std::string& paraValue) {
  flurryAnalystics->LogEvent(eventName, Parameter(paraName, paraValue), true);
}

void GamePluginManager::LogEndEvent(const std::string& eventName) {
  flurryAnalystics->EndLogEvent(eventName, Json::object());
}

void GamePluginManager::LogEndEvent(const std::string& eventName, const std::string& paraName,
                                    const std::string& paraValue) {
  flurryAnalystics->EndLogEvent(eventName, Parameter(paraName, paraValue));
}

std::string GamePluginManager::GetFlurryStringBySceneId(GameSceneId scene) {
  using enum GameSceneId;
  // These texts become part of event names, and some differ from the enumerators: Dress is sent as
  // "Mall" and School as "Cafeteria". Changing one splits an event's figures between the old name
  // and the new.
  static const std::map<GameSceneId, std::string> kNames{{Map, "Map"},
                                                         {Dress, "Mall"},
                                                         {Spa, "Spa"},
                                                         {MakeUp, "Make up"},
                                                         {PhotoStudio, "Photo_Booth"},
                                                         {Show, "school dance"},
                                                         {HairSalon, "Hair Salon"},
                                                         {Clinic, "Clinic"},
                                                         {Nail, "Nail Salon"},
                                                         {CoverPage, "Cover"},
                                                         {School, "Cafeteria"},
                                                         {Restaurant, "Restaurant"},
                                                         {CoverShoot, "Cover shoot"}};
  const auto found = kNames.find(scene);
  // A scene without an entry still gets its events, under a shared name such as
  // "Empty_Scene_entry_unlocked".
  return found == kNames.end() ? "Empty_Scene" : found->second;
}

std::string GamePluginManager::CurrentSceneName() const { return GetFlurryStringBySceneId(gameData->currentSceneId); }

void GamePluginManager::SceneEntryFlurry(GameSceneId scene) {
  // The entry is counted before the event is built, so the count that is sent includes it.
  recordStateModel->AddSceneEntryCount();
  LogEvent(GetFlurryStringBySceneId(scene) + "_entry_unlocked",
           Json::object({{"Game_Duration", std::to_string(*recordStateModel->totalTime)},
                         {"Session_Number", std::to_string(*recordStateModel->totalSessionNum)},
                         {"Scene_Entries_Count", std::to_string(recordStateModel->GetScenEntryCount())}}));
}

void GamePluginManager::StartCurSceneDurationFlurry(GameSceneId scene) {
  // For Spa this starts "Spa_duration_unlocked". EndCurSceneDurationFlurry must build the very
  // same name, so the two suffixes have to change together.
  LogStartEvent(GetFlurryStringBySceneId(scene) + "_duration_unlocked");
}

void GamePluginManager::EndCurSceneDurationFlurry(GameSceneId scene) {
  LogEndEvent(GetFlurryStringBySceneId(scene) + "_duration_unlocked");
}

// Call it while the game data still holds the completed scene, since the name is taken from there.
void GamePluginManager::SceneCompleteRecord() { LogEvent("Scene_Completed_" + CurrentSceneName()); }

void GamePluginManager::CommonButtonClickRecord(const std::string& eventName,
                                                const std::vector<std::string>& parameterNames,
                                                const std::vector<std::string>& parameterValues, bool needSceneId) {
  const std::string name = needSceneId ? CurrentSceneName() + "_" + eventName : eventName;
  // The names decide how many events go out. Three names with one value give three events, the
  // last two with an empty value; surplus values are dropped, and without names nothing is sent.
  for (size_t i = 0; i < parameterNames.size(); ++i)
    LogEvent(name, parameterNames[i], i < parameterValues.size() ? parameterValues[i] : "");
}

// The text is taken by value because the prefixes are cut out in place. In the Dress scene
// "Dressup_Hat" becomes "Hat" and is sent as "Mall_Hat", so the scene's name stands where the
// prefix was.
void GamePluginManager::ButtonRvClickedRecord(std::string parameterValue, int) {
  RemoveAll(parameterValue, "Dressup_");
  RemoveAll(parameterValue, "Makeup_");
  ButtonHairSalonRvClickedRecord(parameterValue);
}

void GamePluginManager::ButtonHairSalonRvClickedRecord(const std::string& type) {
  LogEvent("Rewarded_Videos", "Video_Clicked", CurrentSceneName() + "_" + type);
}

}  // namespace nuvo
