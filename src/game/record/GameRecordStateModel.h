/*
 * Gives the rest of the game typed access to the saved progress. Most fields are exposed as Saved
 * members, which refer to a field of data_ and to this model, so that reading goes straight to the
 * record and assigning writes the field and calls Save. Fields that need more than that, such as
 * lists of names, outfits and counts by scene, have methods instead. Because Saved cannot be
 * copied, neither can the model.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/models/StateModel.h"
#include "game/record/GameRecordData.h"
#include "game/record/NuvoCharacterRecordData.h"
#include "game/record/Saved.h"
#include "presentation/scenes/GameSceneId.h"

namespace nuvo {

/// The player's lasting progress. Every change saves the whole record at once.
class GameRecordStateModel : public StateModel<GameRecordData> {
 public:
  // The Saved members are bound by their initializers below. They may refer to data_ because it
  // belongs to the base class, which is constructed first.
  GameRecordStateModel();

  // ---- Stars, fans, level and rank

  Saved<int> currentStar{this, data_.currentStar};
  Saved<int> maxStar{this, data_.maxStar};
  // Each assignment is a save of its own. Where fans, level and level points move together, Change
  // writes them all and saves once.
  Saved<int> fansValue{this, data_.fansValue};
  Saved<int> levelValue{this, data_.levelValue};
  Saved<int> lastLevel{this, data_.lastLevel};
  Saved<int> lastLevelPoint{this, data_.lastLevelPoint};
  Saved<int> currentLevelPoint{this, data_.currentLevelPoint};
  Saved<int> rankValue{this, data_.rankValue};
  Saved<int> lastRank{this, data_.lastRank};

  /// Makes changes that belong together in one save.
  void Change(const std::function<void(GameRecordData&)>& change);

  // ---- Counters

  Saved<int> totalTime{this, data_.totalTime};
  Saved<int> totalSessionNum{this, data_.totalSessionNum};
  // The counters from here to DateSceneTimes start at 1 in a new record, whereas the other
  // counters in this section start at 0.
  Saved<int> dressSceneTimes{this, data_.dressSceneTimes};
  Saved<int> showTimes{this, data_.showTimes};
  Saved<int> restaurantSceneTimes{this, data_.restaurantSceneTimes};
  Saved<int> makeupSceneTimes{this, data_.makeupSceneTimes};
  Saved<int> ropeJumpSceneTimes{this, data_.ropeJumpSceneTimes};
  Saved<int> SpineSceneTimes{this, data_.SpineSceneTimes};
  Saved<int> NailSceneTimes{this, data_.NailSceneTimes};
  Saved<int> DateSceneTimes{this, data_.DateSceneTimes};
  // SceneVisitEvents::LogProgress sends this number with the progress events.
  Saved<int> CountClickNextTimes{this, data_.countClickNextTimes};
  Saved<int> ShowCompleteTimes{this, data_.showCompleteTimes};
  Saved<int> ShowVideoTotalNum{this, data_.showVideoTotalNum};

  void AddSceneComplteCount(GameSceneId scene);
  // Not const, because asking for a scene that is not in the map inserts it with 0. That alone
  // does not save, but the entry goes out with the next save.
  int GetSceneComplteCount(GameSceneId scene) { return data_.SceneCompletCount[EnumName(scene)]; }
  void AddSceneEntryCount();
  int GetScenEntryCount() const { return data_.SceneEntryCount; }

  // ---- The tutorial and other first times

  Saved<FlowStatus> flowStatus{this, data_.gameFlowStatus};
  Saved<int> ShowTeachStep{this, data_.showTeachStep};
  Saved<bool> isFirstFlow{this, data_.isFirstFlow};
  // The flags from here to firstTrainingRorateBreakTipShowed start false.
  Saved<bool> firstMsgShowed{this, data_.firstMsgShowed};
  Saved<bool> firstNextTowMsgShowed{this, data_.firstMsgTwoNextShowed};
  Saved<bool> firstMainEndRateUsUsed{this, data_.firstMainEndRateUsUsed};
  Saved<bool> firstTrainingJumpingTipShowed{this, data_.firstTrainingJumpingTipShowed};
  Saved<bool> firstTrainingRotateTipShowed{this, data_.firstTrainingRotateTipShowed};
  Saved<bool> firstTrainingRorateBreakTipShowed{this, data_.firstTrainingRorateBreakTipShowed};
  // From here on the flags start true, with IsFirstStarEnough as the exception.
  Saved<bool> FirstRestaurantClickNextButton{this, data_.firstRestaurantClickNextButton};
  Saved<bool> FirstPhotoNextButton{this, data_.firstPhotoNextButton};
  // Starts false, so here true means that the event has already happened, unlike its neighbours.
  Saved<bool> IsFirstStarEnough{this, data_.isFirstStarEnough};
  Saved<bool> IsFirstClickStage{this, data_.isFirstClickStage};
  Saved<bool> IsFirstClickSchoolAnimation{this, data_.isFirstClickSchoolAnimation};
  Saved<bool> IsFirstPlayDance{this, data_.isFirstPlayDance};
  Saved<bool> IsFirstOpenVideo{this, data_.isFirstOpenVideo};

  // Any status but None counts. A new record starts at FirstStep and so in the tutorial.
  bool IsInTutorial() const { return data_.gameFlowStatus != FlowStatus::None; }
  /// True until it is set to false. The setters save only what changes.
  bool firstClickCategory(std::string_view category) const;
  void setFirstClickCategory(const std::string& category, bool isFirst);
  bool firstEnterScene(GameSceneId scene) const;
  void SetFirstEnteredScene(GameSceneId scene, bool isFirst);
  // The stored list itself, in the form that EntryList::Split reads. The reference shows later
  // changes to the record.
  const std::string& EnteredScenesString() const { return data_.firstEnterScenes; }
  const std::string& GetFinishedPhotoGestureTips() const { return data_.finishedPhotoGestureTips; }
  void SetFinishedPhotoGestureTips(const std::string& tip);

  // ---- The dolls

  Saved<std::string> GirlHairColor{this, data_.girlHairColor};
  Saved<GameBoyCharaterTypes> boyType{this, data_.BoyTpe};

  // Parses the stored JSON at each call and returns a separate object. Changing that object leaves
  // the record as it was; SetCharacterRecord stores a new outfit.
  NuvoCharacterRecordData GetCharacterRecordData() const { return NuvoCharacterRecordData(data_.characterRecordData); }
  NuvoCharacterRecordData GetBoyCharacterRecordData() const {
    return NuvoCharacterRecordData(data_.characterBoyRecordData);
  }
  void SetCharacterRecord(GameCharacterTypes type, const std::vector<std::string>& itemIds);
  void SetBoyCharacterRecord(GameBoyCharaterTypes type, const std::vector<std::string>& itemIds);

  // ---- Performances

  Saved<bool> IsShowVideo{this, data_.isShowVideo};
  // Saved gives only const access to the list, so an entry cannot be pushed in place. Assign a
  // whole new list or use Change.
  Saved<std::vector<std::string>> LevelParticleList{this, data_.levelParticleList};
  Saved<std::vector<std::string>> ShowRecordList{this, data_.showRecordList};

  void AddShowRecordData(std::string record);
  /// An index outside the list is logged and ignored.
  void RemoveShowRecordData(int index);

  // ---- The application

  Saved<DateTime> nextDailyTime{this, data_.dailyTime};
  // Starts true in a new record, unlike firstMsgShowed.
  Saved<bool> dailyInvitationShowed{this, data_.dailyInvitationShoed};
  // Set a bit by assigning the old value combined with it by "|". Using += on a bit that is
  // already set would carry into the next one: 2 + 2 gives 4.
  Saved<int> PermissionRequestFlag{this, data_.permissionRequestFlag};
  // SceneVisitEvents reads the entryType of GameData and not this saved one.
  Saved<EntryFromType> EntryType{this, data_.entryType};

  const std::string& AppVersion() const { return data_.appVersion; }
  /// True once for each installed version, which it stores.
  bool AppIsNewInstalled();
  bool getCanRateus() const { return data_.canRateUs; }
  void setCanRateus(bool value, bool save);
  void SetString(const std::string& key, std::string value);

 private:
  // entryList must be a field of data_, or Save would not store the change. The entry must not
  // contain ";", since it would be split in two when read back.
  void SetListed(std::string& entryList, const std::string& entry, bool listed);
};

}  // namespace nuvo
