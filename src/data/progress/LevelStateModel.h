#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/items/InventoryStateModel.h"
#include "data/models/SharedStateModel.h"
#include "data/progress/MatchStatus.h"

namespace nuvo {

/// The result of one level.
struct LevelStateData {
  std::string id;
  int score = 0;
  int xpGained = 0;
  MatchStatus status = MatchStatus::Lost;
  std::vector<ItemData> itemsInUse;
  GameElements progress;
  GameElements currenciesEarned;
  GameElements properties;

  static const char* GetTableName() { return "level_state"; }
  const std::string& GetId() const { return id; }
  std::string ToLogString() const;
};
NUVO_RECORD(LevelStateData, id, score, xpGained, status, itemsInUse, progress, currenciesEarned, properties);

class LevelStateModel : public SharedStateModel<LevelStateData> {
 public:
  /// A blank record with that id when the level was never played.
  LevelStateData GetLevel(std::string_view id) const;
  bool SetLevel(const LevelStateData& level) { return Save(level); }
  /// A State amount of 0 when there is no such counter.
  GameElementData GetLevelProgress(std::string_view id, const ValueName& counter) const;
};

}  // namespace nuvo
