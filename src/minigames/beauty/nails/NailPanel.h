#pragma once

#include "characters/panel/CategoryButtonView.h"
#include "characters/panel/ItemListBuilder.h"

namespace nuvo {

class NVScrollControl;
struct CreateNailUICategoryItemsSignal;
struct HideMakeupDragToolViewSignal;

/// Opens a category of the nail salon: its items are drag items in the list of an NVScrollControl, which lays them out.
class CreateNailUICategoryItemsCommand : public ItemListBuilder {
 private:
  Routine FillGrid(Ref<Node> grid) override;

  Ref<NVScrollControl> scrollControl;
};

/// A button of the nail salon's category bar.
class GameNailCategoryView : public CategoryButtonView {
 public:
  void OnClick() override;

 private:
  void OnSelected() override;

  Inject<CreateNailUICategoryItemsSignal> createNailItemsSignal{this};
  Inject<HideMakeupDragToolViewSignal> hideDragToolSignal{this};
  Inject<GameData> gameData{this};
};

}  // namespace nuvo
