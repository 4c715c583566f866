#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/registry/CharacterTypes.h"
#include "game/registry/FlowTypes.h"

namespace nuvo {

/// How far the player has come. It is the first part of GameRecordData, which has more fields than one NUVO_RECORD
/// takes.
struct GameStanding {
  /// The version that ran last.
  std::string appVersion = "0.0.0";
  /// Minutes of play.
  int totalTime = 0;
  int totalSessionNum = 0;
  int dressSceneTimes = 1;
  int currentStar = 0, maxStar = 1;
  int showTimes = 1;
  /// Ranks run from 6 up to 1.
  int rankValue = 6, levelValue = 1, fansValue = 0;
  int lastRank = 6, lastLevel = 1;
  /// The fans at which this level's bar starts and ends.
  int lastLevelPoint = 0, currentLevelPoint = 380;
};
NUVO_RECORD(GameStanding, appVersion, totalTime, totalSessionNum, dressSceneTimes, currentStar, maxStar, showTimes,
            rankValue, levelValue, fansValue, lastRank, lastLevel, lastLevelPoint, currentLevelPoint);

/// Everything about the player's progress that outlasts a run. The fields' names are the keys of the saved row.
struct GameRecordData : GameStanding {
  bool firstRateUsByDance = false;
  /// The map has reported a full star counter.
  bool isFirstStarEnough = false;
  /// A bit for each permission that was asked for.
  int permissionRequestFlag = 0;
  bool canRateUs = true;
  bool isFirstFlow = true, isFirstPlayDance = true, isFirstOpenVideo = true;
  bool isFirstClickStage = true, isFirstClickSchoolAnimation = true;
  /// An EntryList, as are `firstEnterScenes` and `firstClickCategory`.
  std::string finishedPhotoGestureTips;
  bool firstMainEndRateUsUsed = false;
  /// When the next daily invitation is due.
  DateTime dailyTime = LocalNow();
  bool firstMsgShowed = false, firstMsgTwoNextShowed = false, dailyInvitationShoed = true;
  std::string firstEnterScenes;
  bool firstTrainingJumpingTipShowed = false, firstTrainingRotateTipShowed = false;
  bool firstTrainingRorateBreakTipShowed = false;
  int showCompleteTimes = 0, showVideoTotalNum = 0, showTeachStep = 0;
  /// Red, green, blue and alpha.
  std::string girlHairColor = "0.388,0.207,0.0313,1";
  int restaurantSceneTimes = 1, makeupSceneTimes = 1, ropeJumpSceneTimes = 1;
  int SpineSceneTimes = 1, NailSceneTimes = 1, DateSceneTimes = 1;
  bool firstRestaurantClickNextButton = true, firstPhotoNextButton = true, isShowVideo = true;
  std::string firstClickCategory;
  EntryFromType entryType = EntryFromType::None;
  int countClickNextTimes = 0;
  FlowStatus gameFlowStatus = FlowStatus::FirstStep;
  /// The JSON of a NuvoCharacterRecordData each.
  std::string characterRecordData, characterBoyRecordData;
  std::map<std::string, std::string> stringKeyValueDic;
  /// The venues whose highlight has been shown.
  std::vector<std::string> levelParticleList;
  /// The JSON of each saved performance.
  std::vector<std::string> showRecordList;
  /// By the name of the scene's id.
  std::map<std::string, int> SceneCompletCount;
  int SceneEntryCount = 0;
  /// The boy chosen at the school date.
  GameBoyCharaterTypes BoyTpe = GameBoyCharaterTypes::Jock;

  static const char* GetStateName() { return "GameRecordState"; }
  std::string ToLogString() const { return "GameRecordState: id=" + appVersion; }
};
NUVO_DERIVED_RECORD(GameRecordData, GameStanding, firstRateUsByDance, isFirstStarEnough, permissionRequestFlag,
                    canRateUs, isFirstFlow, isFirstPlayDance, isFirstOpenVideo, isFirstClickStage,
                    isFirstClickSchoolAnimation, finishedPhotoGestureTips, firstMainEndRateUsUsed, dailyTime,
                    firstMsgShowed, firstMsgTwoNextShowed, dailyInvitationShoed, firstEnterScenes,
                    firstTrainingJumpingTipShowed, firstTrainingRotateTipShowed, firstTrainingRorateBreakTipShowed,
                    showCompleteTimes, showVideoTotalNum, showTeachStep, girlHairColor, restaurantSceneTimes,
                    makeupSceneTimes, ropeJumpSceneTimes, SpineSceneTimes, NailSceneTimes, DateSceneTimes,
                    firstRestaurantClickNextButton, firstPhotoNextButton, isShowVideo, firstClickCategory, entryType,
                    countClickNextTimes, gameFlowStatus, characterRecordData, characterBoyRecordData, stringKeyValueDic,
                    levelParticleList, showRecordList, SceneCompletCount, SceneEntryCount, BoyTpe);

}  // namespace nuvo
