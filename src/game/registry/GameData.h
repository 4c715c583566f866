#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/registry/BeautyData.h"
#include "game/registry/CharacterClips.h"
#include "game/registry/CharacterDefaults.h"
#include "game/registry/CharacterTypes.h"
#include "game/registry/DanceData.h"
#include "game/registry/FlowTypes.h"
#include "game/registry/ItemPanelData.h"
#include "game/registry/PhoneTypes.h"
#include "game/registry/PhotoData.h"
#include "presentation/scenes/GameSceneId.h"

namespace nuvo {

/// The game's constant tables, and what scenes hand to each other during one run. Nothing here is saved: lasting
/// progress is GameRecordStateModel's. Each base holds one topic.
class GameData : public CharacterClips,
                 public CharacterDefaults,
                 public ItemPanelData,
                 public BeautyData,
                 public DanceData,
                 public PhotoData {
 public:
  /// The object that the game context injects, for code that has no context.
  static GameData& Instance();

  // ---- Scenes

  /// Only the scene change writes these, as soon as it accepts a request.
  GameSceneId currentSceneId = GameSceneId::None, lastSceneId = GameSceneId::None;
  EntryFromType entryType = EntryFromType::None;
  /// For analytics: 2 after a scene's next button, 0 from the map.
  int sceneEntryType = 0;
  /// False while a swipe collects coins, so that it does not turn the doll too.
  bool dressCanDrag = true;
  bool AppIsNewInstalled = false;

  /// Empty for an id that is no scene.
  static std::string GetSceneName(GameSceneId scene);

  /// How full a scene's bar is, from 0 to 100. Nothing is clamped here.
  float GetSceneValue(GameSceneId scene) const;
  void SetSceneValue(GameSceneId scene, float value) { sceneValues_[scene] = value; }
  void AddSceneValue(GameSceneId scene, float value) { sceneValues_[scene] += value; }

  // ---- The dolls

  GameCharacterTypes mCurRole = GameCharacterTypes::Ada;
  GameBoyCharaterTypes mCurBoyRole = GameBoyCharaterTypes::Nerd;

  /// The name of the player's girl, or of another one.
  std::string CurRoleName(bool current) const;

  // ---- The map

  /// The scenes finished since the map last flew their stars.
  std::vector<GameSceneId> sceneIdList;
  /// The number of stars that the map shows.
  int lastStarCount = 0;
  /// A show has finished: since the map last set its star maximum; at all in this run.
  bool isEnteredShow = false, isFinishShow = false;
  /// The rank rose and its popup is due.
  bool isRankUp = false;
  /// The rank popup was opened from a message.
  bool isShowRankPar = false;

  // ---- The phone

  /// The one pending message.
  PhoneMsgType CurMsg = PhoneMsgType::None;
  /// The phone is open.
  bool isHasPhone = false;
  /// Hours between daily invitations.
  static constexpr double giftTime = 6;

  bool hasMsg() const { return CurMsg != PhoneMsgType::None; }
  /// Takes the pending message away.
  PhoneMsgType useCurMsg() { return std::exchange(CurMsg, PhoneMsgType::None); }
  static PhoneSenderName GetCurSender(PhoneMsgType message);

  /// Draws the dress code that invitations name; both styles are empty until then.
  void RandromPropertys();
  const std::string& CurMasterProperty() const { return curMasterProperty_; }
  const std::string& CurDeputyProperty() const { return curDeputyProperty_; }

  // ---- Rating

  /// The scenes left for the map since a rating was last asked for, and how many it takes to ask again.
  std::vector<GameSceneId> RateusSceneList;
  static constexpr int rateusSceneNumberLimit = 2;
  /// The map should ask.
  bool canShowRateUs = false;
  /// The player has not answered in this run.
  bool isCanShowRateUs = true;

  void ClearRateusLimitData() { RateusSceneList.clear(); }

  // ---- Scores

  /// Of the scene whose gift is open.
  int CurSceneScore = 0;
  int DressUpScore = 0, MakeUpScore = 0, HairSalonScore = 0, SPAScore = 0;
  int StageScore = 0, DanceScore = 0, EffectsScore = 0, TotalDanceScore = 0;

 private:
  std::map<GameSceneId, float> sceneValues_;
  std::string curMasterProperty_, curDeputyProperty_;
};

}  // namespace nuvo
