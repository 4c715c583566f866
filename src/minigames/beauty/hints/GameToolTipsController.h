#pragma once

#include "data/items/AssetCategoryType.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameRecordStateModel;
struct ShowOrHideToolTipSignal;

/// Shows how to use the tool in hand: one animated hint at a time, at its template's own place in the world.
class GameToolTipsController : public GameView {
 private:
  void AddListeners() override;
  void ProcessShowToolTipEvnet(AssetCategoryType category, bool show);
  /// True once in a saved game.
  bool TakeFirstClick(AssetCategoryType category);

  Inject<ShowOrHideToolTipSignal> showToolTipSignal{this};
  Inject<GameRecordStateModel> gameRecord{this};

  Ref<Node> hint_;
};

}  // namespace nuvo
