#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/elements/GameElementData.h"
#include "data/items/InventoryStateModel.h"
#include "data/progress/MatchStatus.h"
#include "engine/core/Json.h"
#include "online/social/SocialStateModel.h"

namespace nuvo {

enum class PlayerType { Local, Remote };
NUVO_ENUM(PlayerType, Local, Remote);

struct PlayerMatchData {
  /// As it was when the match started, like `itemsInUse`.
  SocialStateData playerProfile;
  PlayerType playerType = PlayerType::Local;
  GameElements currenciesEarned;
  int xpGained = 0;
  int score = 0;
  /// Counters, by name.
  GameElements progress;
  std::vector<ItemData> itemsInUse;
  MatchStatus matchStatus = MatchStatus::Lost;
  GameElements properties;
  int index = 0;
  Json actions = Json::array();
};
NUVO_RECORD(PlayerMatchData, playerProfile, playerType, currenciesEarned, xpGained, score, progress, itemsInUse,
            matchStatus, properties, index, actions);

struct LevelMatchData {
  /// Absent unless the match was started in a level.
  std::optional<std::string> levelConfigId;
  int seed = 0;

  std::string ToString() const;
};
NUVO_RECORD(LevelMatchData, levelConfigId, seed);

/// One play of a level.
struct MatchStateData {
  std::vector<PlayerMatchData> playersMatchData;
  std::optional<LevelMatchData> levelMatchData;

  static const char* GetStateName() { return "matchState"; }
  std::string ToLogString() const;
};
NUVO_RECORD(MatchStateData, playersMatchData, levelMatchData);

}  // namespace nuvo
