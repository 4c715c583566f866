#pragma once

#include "data/items/NuvoAssetData.h"
#include "engine/flow/Inject.h"

namespace nuvo {

class GameData;
class GamePlayerDressController;
class GameRecordStateModel;
struct GenerateStarSingal;
struct SpaCategoryOverSignal;

/// What using an item earns, and the record of what is on her face. A member of each view that applies makeup.
class MakeupLedger {
 public:
  explicit MakeupLedger(Injectable* owner)
      : dressController{owner},
        gameData{owner},
        gameRecord{owner},
        generateStarSignal{owner},
        categoryOverSignal{owner} {}

  /// Drops coins, once for each item in a visit. They are worth less with each of the first four gifts.
  void PayFirstUse(const NuvoAssetData& item);
  void ReportFinished(AssetCategoryType category);

  /// Replaces the entry of the item's category.
  void Record(const NuvoAssetData& item);
  void Forget(AssetCategoryType category);

 private:
  Inject<GamePlayerDressController> dressController;
  Inject<GameData> gameData;
  Inject<GameRecordStateModel> gameRecord;
  Inject<GenerateStarSingal> generateStarSignal;
  Inject<SpaCategoryOverSignal> categoryOverSignal;
};

}  // namespace nuvo
