/*
 * Replaces the item grid's buttons with those of one category, in a coroutine that spans several
 * frames. Execute admits a request and raises processNewCategoryItem, Build runs the layout step,
 * and OnCreateFinished lowers the flag and lets the command go. CreateUICategoryItemsCommand
 * retires the old buttons, makes the new ones out of sight and waits until the reports counted by
 * OnItemInitFinishedEvent match the buttons made. Only then does it size and place the grid.
 */
#include "characters/panel/ItemListBuilder.h"

#include <algorithm>

#include "characters/panel/PanelGrid.h"
#include "data/items/ItemConfigModelExtension.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"
#include "game/registry/GameData.h"

namespace nuvo {
namespace {

constexpr float kRetireSeconds = 0.2f;
constexpr float kOutOfSight = -10000;

}  // namespace

void ItemListBuilder::Execute() {
  const auto& open = gameData->lastSceneUICategoryData;
  if (gameData->processNewCategoryItem || (open && open->categoryName == targetCategoryData->categoryName)) return;
  gameData->lastSceneUICategoryData = *targetCategoryData;
  gameData->processNewCategoryItem = true;
  // Paired with the Release in OnCreateFinished: Build goes on after Execute has returned and
  // still uses this command's members.
  Retain();
  Run(Build());
}

Routine ItemListBuilder::Build() {
  co_await EndOfFrame();
  changeColorButtonSignal->Dispatch(ChangeColorType::Disappear);
  categorySelectSignal->Dispatch(*targetCategoryData);

  const Ref<Node> grid = Node::Find("Gride_CategoryItems");
  if (grid && !targetCategoryData->itemTemplateName.empty()) {
    changeColorButtonSignal->Dispatch(ChangeColorType::BeDefault);
    // A failure ends here so that OnCreateFinished is still reached. With processNewCategoryItem
    // left raised, Execute would drop all later requests.
    try {
      co_await FillGrid(grid);
    } catch (const std::exception&) {
      Log::CurrentException(targetCategoryData->categoryName);
    }
    // Tested again because the grid can be destroyed while FillGrid is suspended.
    if (grid && targetCategoryData->canChangeColor) changeColorButtonSignal->Dispatch(ChangeColorType::Appear);
  }
  OnCreateFinished();
}

void ItemListBuilder::OnCreateFinished() {
  gameData->processNewCategoryItem = false;
  Release();
}

bool ItemListBuilder::RetireOldItems(Node& grid) {
  // A copy of the list, since each SetParent below takes a child away from the grid.
  const std::vector<Ref<Node>> items = grid.Children();
  if (items.empty()) return false;
  const Ref<Node> holder = Node::Create(fmt::format("OldItems_{}", items.size()), grid.Parent());
  holder->layer = grid.layer;
  holder->SetLocalPosition(grid.LocalPosition());
  for (const Ref<Node>& item : items) item->SetParent(holder);
  MoveAxisTo(holder, Space::Local, Axis::Y, PanelGrid::kHeightsBelow * grid.GetRect().Size().y, kRetireSeconds);
  holder->Destroy(kRetireSeconds);
  return true;
}

std::vector<std::string> ItemListBuilder::ItemIds(AssetCategoryType type) const {
  const GameSceneId scene = targetCategoryData->targetSceneId;
  std::vector<std::string> ids;
  for (const ItemConfigData& item : scene == GameSceneId::MakeUp ? itemConfigModel->GetItemsByCategory(type)
                                                                 : ItemConfigModelExtension::GetItemsByCategoryAndScene(
                                                                       *itemConfigModel, type, scene))
    ids.push_back(item.id);
  return ids;
}

int ItemListBuilder::CreateItems(const std::function<void(Node& button, int index)>& place) {
  // Listening starts before the first button gets its item, so a report sent during that dispatch
  // is counted too.
  itemInitFinishedSignal->Listen(this, &ItemListBuilder::OnItemInitFinishedEvent);
  for (const AssetCategoryType type : targetCategoryData->assetCategoryTypes) {
    for (const std::string& id : ItemIds(type)) {
      const auto item = ItemConfigModelExtension::GetNuvoAssetDataById(*itemConfigModel, id);
      const Ref<Node> button = item ? Instantiate(targetCategoryData->itemTemplateName) : nullptr;
      if (!button) continue;
      button->name = id;
      // The index counts the buttons made so far, not the ids tried: if the second of three ids
      // yields no button, the other two get 0 and 1.
      place(*button, int(finishedCategoryTypes_.size()));
      button->SetLocalScale(Vec3(1));
      // Recorded before the dispatch, because OnItemInitFinishedEvent ignores a category that is
      // not yet in this list.
      finishedCategoryTypes_.push_back(type);
      initItemSignal->Dispatch(item);
    }
  }
  return int(finishedCategoryTypes_.size());
}

void ItemListBuilder::OnItemInitFinishedEvent(AssetCategoryType type) {
  if (std::ranges::count(finishedCategoryTypes_, type) > 0) ++finishedItemCount_;
}

Routine ItemListBuilder::WaitForItems(Ref<Node> grid) {
  co_await EndOfFrame();
  // Their icons may be downloads.
  co_await Until([this, grid] { return !grid || finishedItemCount_ >= finishedCategoryTypes_.size(); },
                 {"the items of " + (grid ? grid->Path() : ""), kDownloadBoundSeconds, Bound::Clock::Real});
}

Routine CreateUICategoryItemsCommand::FillGrid(Ref<Node> grid) {
  const Ref<GridLayout> layout = grid->Get<GridLayout>();
  const Ref<ScrollView> scroll = grid->GetInParents<ScrollView>();
  // The scroll view lets go of the grid during the rebuild and gets it back in the last step, when
  // size and position are final.
  scroll->content = nullptr;
  const bool hadItems = RetireOldItems(*grid);
  PanelGrid::SetHeight(*grid, 0);
  PanelGrid::SetLocalY(*grid, kOutOfSight);
  const int count = CreateItems([&](Node& button, int) { button.SetParent(grid, Keep::Local); });
  layout->cellSize = Vec2(0);

  co_await WaitForItems(grid);
  if (!grid || !scroll) co_return;

  layout->cellSize = targetCategoryData->itemGrideCellVec;
  layout->spacing = targetCategoryData->itemGrideSpace;
  const int columns = std::max(layout->columns, 1);
  // Rounds up to whole rows: 7 items in 3 columns give (7 + 2) / 3 = 3.
  const float total = PanelGrid::HeightOfRows(*layout, (count + columns - 1) / columns);
  const float height = std::max(total, PanelGrid::kVisibleHeight);
  PanelGrid::SetHeight(*grid, height);
  // A total of 900 puts the grid at y = -1350. A total of 400 is raised to 700, which gives -1050
  // after an earlier list and kOutOfSight without one.
  const bool startsNear = hadItems || total > PanelGrid::kVisibleHeight;
  grid->SetLocalPosition({targetCategoryData->itemGrideX, startsNear ? PanelGrid::kHeightsBelow * height : kOutOfSight,
                          grid->LocalPosition().z});
  scroll->content = grid;
}

}  // namespace nuvo
