#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/elements/GameElementData.h"
#include "data/models/ConfigModel.h"

namespace nuvo {

/// One prize of a reward program.
struct RewardItemConfigData {
  std::string id;
  /// In a random draw.
  float weight = 0;
  /// Above 1, each amount is multiplied by a random number from 1 to this.
  float rangeMultiplayer = 1;
  GameElements rewards;
  GameElements restrictions;
  bool allowSocialFactor = false, allowRVFactor = false;
  std::string rewardConfigId;
  /// The place within the program, which also selects the delay.
  int index = 0;

  static const char* GetTableName() { return "reward_item_config"; }
  const std::string& GetId() const { return id; }
};
NUVO_RECORD(RewardItemConfigData, id, weight, rangeMultiplayer, rewards, restrictions, allowSocialFactor, allowRVFactor,
            rewardConfigId, index);

class RewardItemConfigModel : public ConfigModel<RewardItemConfigData> {
 public:
  std::optional<RewardItemConfigData> GetItemById(std::string_view id) const { return CopyOf(FindConfig(id)); }
  /// Empty for an unknown id.
  GameElements GetRewardsForItem(std::string_view id) const;
  /// The program's items by ascending index.
  std::vector<RewardItemConfigData> GetRewards(std::string_view programId) const;
  int GetRewardsLength(std::string_view programId) const { return int(GetRewards(programId).size()); }
};

}  // namespace nuvo
