#pragma once

#include <string>

namespace nuvo {

class GamePluginManager;
class GameRecordStateModel;

/// The two halves of the events "Scene_Entry" and "App_Closed", which the scenes report alike.
namespace SceneVisitEvents {

/// How the scene was entered, as "From_Map_Click" or its like with the scene's label; nothing for None.
void LogEntrySource(GamePluginManager& plugins, const std::string& event, const std::string& label);
/// The road taken, as "2_Progress" or its like with the number of presses of a next button.
void LogProgress(GamePluginManager& plugins, const std::string& event, const GameRecordStateModel& record);
/// How the scene was entered, as LogEntrySource reports it, but after a next button the label starts with "1_" in the
/// tutorial, else "2_".
void LogEntrySourceMarkingNext(GamePluginManager& plugins, const std::string& event, const std::string& label,
                               const GameRecordStateModel& record);
/// Both, as the beauty scenes report them: LogEntrySourceMarkingNext and then LogProgress.
void LogBeautyVisit(GamePluginManager& plugins, const std::string& event, const std::string& label,
                    const GameRecordStateModel& record);

}  // namespace SceneVisitEvents
}  // namespace nuvo
