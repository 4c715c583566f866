/*
 * Fills the nail panel's list when a category is opened and handles clicks on the category
 * buttons. A click sends the category out by signal; FillGrid then swaps the items while the grid
 * is out of view and slides it up once they are ready.
 */
#include "minigames/beauty/nails/NailPanel.h"

#include "characters/panel/PanelSignals.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/registry/GameData.h"
#include "minigames/beauty/makeup/MakeupSignals.h"
#include "presentation/widgets/NVScrollControl.h"

namespace nuvo {
namespace {

constexpr float kOutOfSight = -10000;
/// The top of the list's view, where its grid rests.
constexpr float kRestingY = 358;
constexpr float kRiseSeconds = 0.2f;

}  // namespace

Routine CreateNailUICategoryItemsCommand::FillGrid(Ref<Node> grid) {
  const Ref<GridLayout> layout = grid->Get<GridLayout>();
  const Ref<ScrollView> scroll = grid->GetInParents<ScrollView>();
  scrollControl = grid->GetInParents<NVScrollControl>();
  if (!layout || !scroll || !scrollControl) co_return;

  RetireOldItems(*grid);
  scroll->SetEnabled(false);
  // Lowers the grid from wherever it stands: from 358 it goes to -9642. The rise later ends at 358
  // itself, not at an offset, so repeated openings do not add up.
  grid->SetLocalPosition(grid->LocalPosition() + Vec3(0, kOutOfSight, 0));
  layout->cellSize = targetCategoryData->itemGrideCellVec;
  layout->spacing = targetCategoryData->itemGrideSpace;

  CreateItems([&](Node& button, int index) { scrollControl->Insert(button, index); });
  scrollControl->UpdateGrid();

  co_await WaitForItems(grid);
  if (!grid || !scroll) co_return;
  MoveAxisTo(grid, Space::Local, Axis::Y, kRestingY, kRiseSeconds);
  co_await Seconds(kRiseSeconds);
  // Scrolling returns only after the rise, so that a drag cannot fight the tween; the view may
  // have gone meanwhile.
  if (scroll) scroll->SetEnabled(true);
}

void GameNailCategoryView::OnClick() {
  if (gameData->processNewCategoryItem) return;
  PlayClickSound();
  createNailItemsSignal->Dispatch(selfCategoryData);
}

void GameNailCategoryView::OnSelected() { hideDragToolSignal->Dispatch(); }

NUVO_COMPONENT(GameNailCategoryView);

}  // namespace nuvo
