#pragma once

#include "data/models/ConfigModel.h"
#include "online/sync/ModelSyncService.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class AchievementsConfigModel;
class CategoryConfigModel;
class GeneralParameterConfigModel;
class ItemConfigModel;
class LeaderboardConfigModel;
class RankConfigModel;
class TextConfigModel;

/// For a content tool's scene, whose name must contain "Upload": sends catalogues to the game server.
class UploadConfig : public NVGameView {
 public:
  /// One request for each record, all at once.
  template <class Record>
  void UploadConfigModel(const ConfigModel<Record>& model) {
    for (const Record& record : model.GetAllConfigs()) Run(modelSyncService->UploadConfig(record));
  }

  Inject<ItemConfigModel> itemConfigModel{this};
  Inject<AchievementsConfigModel> achievementsConfigModel{this};
  Inject<LeaderboardConfigModel> leaderboardConfigModel{this};
  Inject<GeneralParameterConfigModel> generalParameterConfigModel{this};
  Inject<CategoryConfigModel> categoryConfigModel{this};
  Inject<TextConfigModel> textConfigModel{this};
  Inject<RankConfigModel> rankConfigModel{this};

 private:
  Inject<IGameDB> gameDB{this};
  Inject<ModelSyncService> modelSyncService{this};
};

}  // namespace nuvo
