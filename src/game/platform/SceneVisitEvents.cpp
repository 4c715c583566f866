/*
 * Reports to the plugins how a scene was entered and how far the player has come in it.
 * LogEntrySource and LogProgress each send at most one event, and the other two build on them. The
 * kind of entry and the scene's number come from the shared GameData, so both must be set before a
 * call, while the count of next presses comes from the record passed in.
 */
#include "game/platform/SceneVisitEvents.h"

#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"

namespace nuvo {

void SceneVisitEvents::LogEntrySource(GamePluginManager& plugins, const std::string& event, const std::string& label) {
  switch (GameData::Instance().entryType) {
    case EntryFromType::Done:
      return plugins.LogEvent(event, "From_Done_Click", label);
    case EntryFromType::Map:
      return plugins.LogEvent(event, "From_Map_Click", label);
    case EntryFromType::Phone:
      return plugins.LogEvent(event, "From_Phone_Click", label);
    case EntryFromType::Bubble:
      return plugins.LogEvent(event, "From_Thought_Bubble_Click", label);
    // With no known source nothing is sent, so LogBeautyVisit then sends the progress event alone.
    case EntryFromType::None:
      return;
  }
}

void SceneVisitEvents::LogProgress(GamePluginManager& plugins, const std::string& event,
                                   const GameRecordStateModel& record) {
  plugins.LogEvent(event, fmt::format("{}_Progress", GameData::Instance().sceneEntryType),
                   std::to_string(*record.CountClickNextTimes));
}

void SceneVisitEvents::LogEntrySourceMarkingNext(GamePluginManager& plugins, const std::string& event,
                                                 const std::string& label, const GameRecordStateModel& record) {
  // Done is the entry type that stands for a next button here, so the other sources keep their
  // label unchanged. In the tutorial a label "Nail" becomes "1_Nail", later "2_Nail".
  const bool cameByNext = GameData::Instance().entryType == EntryFromType::Done;
  LogEntrySource(plugins, event, cameByNext ? (record.IsInTutorial() ? "1_" : "2_") + label : label);
}

void SceneVisitEvents::LogBeautyVisit(GamePluginManager& plugins, const std::string& event, const std::string& label,
                                      const GameRecordStateModel& record) {
  LogEntrySourceMarkingNext(plugins, event, label, record);
  LogProgress(plugins, event, record);
}

}  // namespace nuvo
