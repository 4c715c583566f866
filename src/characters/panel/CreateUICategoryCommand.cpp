/*
 * Rebuilds the category bar for the target scene: it clears the old buttons, makes one from each
 * category's template, sizes the grid and opens the first category. Without the bar it logs an
 * error and dispatches nothing.
 */
#include "characters/panel/CreateUICategoryCommand.h"

#include "characters/panel/PanelGrid.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/registry/GameData.h"

namespace nuvo {
namespace {

constexpr float kScreenHeight = 768;

}  // namespace

void CreateUICategoryCommand::Execute() {
  std::vector<NuvoUICategoryData> categories;
  for (const NuvoUICategoryData& category : GameData::SceneUIBigCategoryGroup())
    if (category.targetSceneId == *targetSceneId) categories.push_back(category);

  const Ref<Node> bar = Node::Find("Gride_BigCategory");
  if (!bar) return Log::Error("The scene has no Gride_BigCategory");
  for (const Ref<Button>& old : bar->GetAllInChildren<Button>()) {
    // A button may sit in a wrapper below the bar. The wrapper is then destroyed with it, but the
    // bar itself never is.
    Node& node = old->GetNode();
    (node.Parent() == bar.Get() ? node : *node.Parent()).Destroy();
  }
  for (const NuvoUICategoryData& category : categories) {
    const Ref<Node> button = Instantiate(category.categoryTemplateName, bar);
    if (!button) continue;
    button->SetLocalScale(Vec3(1));
    button->name = category.categoryName;
    // Must follow each Instantiate directly, because the new button is the one still waiting for
    // its category.
    initButtonSignal->Dispatch(category);
  }
  SizeBar(*bar, int(categories.size()));

  // front() needs at least one element; the bar has already been emptied and sized.
  if (categories.empty()) return;
  if (gameData->currentSceneId == GameSceneId::Nail)
    createNailItemsSignal->Dispatch(categories.front());
  else
    createItemsSignal->Dispatch(categories.front());
}

void CreateUICategoryCommand::SizeBar(Node& bar, int buttons) const {
  const float total = PanelGrid::HeightOfRows(*bar.Get<GridLayout>(), buttons);
  // A bar that fits loses its scroll content, so it cannot be dragged. This test comes first, so
  // the fixed height for Dress applies only to a bar that is too long.
  if (total <= PanelGrid::kVisibleHeight) {
    if (const Ref<ScrollView> scroll = bar.GetInParents<ScrollView>()) scroll->content = nullptr;
    PanelGrid::SetHeight(bar, PanelGrid::kVisibleHeight);
  } else if (*targetSceneId == GameSceneId::Dress) {
    PanelGrid::SetHeight(bar, kScreenHeight);
    bar.SetLocalPosition(Vec3(0));
  } else {
    PanelGrid::SetHeight(bar, total);
    bar.SetLocalPosition({0, PanelGrid::kHeightsBelow * total, 0});
  }
}

}  // namespace nuvo
