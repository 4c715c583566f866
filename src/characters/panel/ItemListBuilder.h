#pragma once

#include <functional>
#include <vector>

#include "characters/panel/PanelSignals.h"
#include "engine/flow/Command.h"

namespace nuvo {

class GameData;
class ItemConfigModel;

/// Opens a category: replaces the buttons in "Gride_CategoryItems" with its items. One list is built at a time, and a
/// request that comes meanwhile, or for the open category, is dropped.
class ItemListBuilder : public Command {
 public:
  void Execute() override;

 protected:
  /// Lays the list out with the steps below. However it ends, the next list can be built.
  virtual Routine FillGrid(Ref<Node> grid) = 0;

  /// Moves the grid's items, which stay where they are, into a holder that soon slides away and is destroyed.
  /// Answers whether there were any.
  bool RetireOldItems(Node& grid);
  /// Makes the buttons, handing each to `place` before it gets its item. Answers how many there are.
  int CreateItems(const std::function<void(Node& button, int index)>& place);
  /// Until every button has reported, or the grid is gone.
  Routine WaitForItems(Ref<Node> grid);

  Inject<NuvoUICategoryData> targetCategoryData{this};

 private:
  Routine Build();
  std::vector<std::string> ItemIds(AssetCategoryType type) const;
  void OnItemInitFinishedEvent(AssetCategoryType type);
  void OnCreateFinished();

  /// One entry for each button.
  std::vector<AssetCategoryType> finishedCategoryTypes_;
  size_t finishedItemCount_ = 0;

  Inject<GameData> gameData{this};
  Inject<ItemConfigModel> itemConfigModel{this};
  Inject<InitUICategoryItemButtonSignal> initItemSignal{this};
  Inject<UIItemInitFinishedSignal> itemInitFinishedSignal{this};
  Inject<ChangeColorButtonSignal> changeColorButtonSignal{this};
  Inject<UICategoryButtonSelectSignal> categorySelectSignal{this};
};

/// The list as a plain grid in a scroll view.
class CreateUICategoryItemsCommand : public ItemListBuilder {
 private:
  Routine FillGrid(Ref<Node> grid) override;
};

}  // namespace nuvo
