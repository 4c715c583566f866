#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/elements/GameElementData.h"
#include "data/models/ConfigModel.h"
#include "engine/core/DateTime.h"

namespace nuvo {

enum class RewardType {
  Advent,          ///< A calendar that goes on whether or not the player comes.
  Consecutive,     ///< A streak that starts again after a missed day.
  NonConsecutive,  ///< A sequence that waits for the player.
  Random,
  MysteryBox
};
NUVO_ENUM(RewardType, Advent, Consecutive, NonConsecutive, Random, MysteryBox);

enum class DelayType { Hours, Days, Minutes, None };
NUVO_ENUM(DelayType, Hours, Days, Minutes, None);

/// One reward program. Its prizes are RewardItemConfigData.
struct RewardConfigData {
  std::string id;
  RewardType rewardType = RewardType::Advent;
  DelayType delayType = DelayType::Hours;
  /// Entry `k mod count` is the wait before the item of index k.
  std::vector<int> delays;
  /// Multipliers: for playing with friends, and after a rewarded video.
  float socialFactor = 0, rvFactor = 0;
  /// Whether both may apply to one claim.
  bool doubleFactor = false;
  bool permanentSocialFactor = false;
  GameElements restrictions;

  static const char* GetTableName() { return "reward_config"; }
  const std::string& GetId() const { return id; }
  std::string ToLogString() const;

  /// The entry of `delays` for that item; 0 without delays.
  int DelayBefore(int itemIndex) const;
  /// The same in seconds; 0 for DelayType::None.
  double SecondsBefore(int itemIndex) const;
};
NUVO_RECORD(RewardConfigData, id, rewardType, delayType, delays, socialFactor, rvFactor, doubleFactor,
            permanentSocialFactor, restrictions);

class RewardConfigModel : public ConfigModel<RewardConfigData> {
 public:
  std::optional<RewardConfigData> GetById(std::string_view id) const { return CopyOf(FindConfig(id)); }
  /// Advent for an unknown id.
  RewardType GetRewardType(std::string_view id) const { return GetById(id).value_or(RewardConfigData{}).rewardType; }
  const GameElements& GetRestrictions(std::string_view id) const { return GetConfig(id).restrictions; }
  const std::vector<int>& GetDelays(std::string_view id) const { return GetConfig(id).delays; }
  DelayType GetDelayType(std::string_view id) const { return GetConfig(id).delayType; }
};

}  // namespace nuvo
