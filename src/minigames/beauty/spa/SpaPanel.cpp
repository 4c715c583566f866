/*
 * Links the treatment buttons to the plate of tools through signals. A tap dispatches the button's
 * category; each button compares that name with its own, changes its pictures, and the one newly
 * selected asks the plate for its tools. The plate slides down, destroys what it held, creates the
 * prefab of the wanted category and slides up again. Selection by name takes the same path, so a
 * finished tool can open the next treatment without a tap.
 */
#include "minigames/beauty/spa/SpaPanel.h"

#include <algorithm>

#include "characters/dressing/GamePlayerDressController.h"
#include "characters/panel/PanelSignals.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/beauty/spa/SpaSignals.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

using enum AssetCategoryType;

constexpr float kPlateSeconds = 0.2f;

}  // namespace

void GameSpaCategoryView::AddListeners() {
  if (!targetImage) targetImage = Get<Image>();
  if (!targetBottomSprite) {
    const auto images = GetNode().GetAllInChildren<Image>();
    if (images.size() > 1) targetBottomSprite = images[1];
  }
  // The unselected pictures are recorded before the listeners exist, since a selection overwrites
  // the sprites and deselecting needs these to go back to.
  if (targetImage) recordSprite_ = targetImage->sprite;
  if (targetBottomSprite) recordBottomSprite_ = targetBottomSprite->sprite;

  // Only the first category sent after registration is kept; it becomes this button's identity for
  // the name comparisons.
  initSignal->ListenOnce(this, [this](const NuvoUICategoryData& category) { selfCategoryData = category; });
  selectSignal->Listen(
      this, [this](const NuvoUICategoryData& category) { CategoryButtonSelectByNameEvent(category.categoryName); });
  selectByNameSignal->Listen(this, &GameSpaCategoryView::CategoryButtonSelectByNameEvent);
  if (const Ref<Button> button = Get<Button>()) button->clicked.Listen(this, &GameSpaCategoryView::OnClick);
}

void GameSpaCategoryView::OnClick() { selectSignal->Dispatch(selfCategoryData); }

void GameSpaCategoryView::CategoryButtonSelectByNameEvent(const std::string& categoryName) {
  // Each button hears each selection. One whose state does not change stops here, so tapping the
  // open treatment again neither repeats the sound nor reloads the plate. One that loses the
  // selection gets its old pictures back and goes no further.
  const bool selected = categoryName == selfCategoryData.categoryName;
  if (std::exchange(isSelect_, selected) == selected) return;
  if (targetImage && selectSprite) targetImage->sprite = selected ? selectSprite : recordSprite_;
  if (targetBottomSprite && selectBottomSprite)
    targetBottomSprite->sprite = selected ? selectBottomSprite : recordBottomSprite_;
  if (!selected) return;
  soundManager->PlaySound(CustomSoundMapping::Map().CategoryButtonClick, SoundLayer::Main, false);
  if (const Ref<CharacterController> girl = dressController->CurrentCharacter()) girl->MakeCharacterFaceToCamera();
  if (!selfCategoryData.assetCategoryTypes.empty())
    plateSignal->Dispatch(true, selfCategoryData.assetCategoryTypes.front());
}

void GameSpaToolsPlateView::OnRegister() {
  // The order of this list is the order in which the plate moves on. For instance,
  // GetNextCategoryType gives Spa_Pimple after Spa_Mask and None after Spa_Perfume, while
  // Spa_PimpleSwab, which is not listed, leads back to Spa_Cleanser.
  for (const auto& [category, name] : {std::pair{Spa_Cleanser, "Cleanser"},
                                       {Spa_Mask, "Mask"},
                                       {Spa_Pimple, "Pimple"},
                                       {Spa_Nosestrip, "Nosestrip"},
                                       {Spa_Steam, "Steam"},
                                       {Spa_Pouch, "Pouch"},
                                       {Spa_Concealer, "Concealer"},
                                       {Spa_Perfume, "Perfume"}})
    tools_.emplace_back(category, std::string("UIPrefabs/Spa/Spa_Tool_") + name);
  plateSignal->Listen(this, &GameSpaToolsPlateView::ShowOrHidePlateEvent);
}

void GameSpaToolsPlateView::ShowOrHidePlateEvent(bool show, AssetCategoryType category) {
  InitToolsByCategoryType(show ? category : GetNextCategoryType(category));
}

AssetCategoryType GameSpaToolsPlateView::GetNextCategoryType(AssetCategoryType category) const {
  const auto at = std::ranges::find(tools_, category, &std::pair<AssetCategoryType, std::string>::first);
  if (at == tools_.end()) return tools_.empty() ? None : tools_.front().first;
  return std::next(at) == tools_.end() ? None : std::next(at)->first;
}

void GameSpaToolsPlateView::InitToolsByCategoryType(AssetCategoryType category) {
  targetCategoryType_ = category;
  // A change that comes while the plate is still going down replaces the one before: only the last brings tools.
  const int change = ++changes_;
  // Each callback carries the number of its own change. If a second request arrives during the 0.2
  // seconds of the first, the first callback holds 1 while changes_ is 2, and it leaves the tools
  // alone.
  MoveLocalTo(&GetNode(), hidePos, kPlateSeconds).OnComplete([this, change] {
    if (change != changes_) return;
    for (const Ref<Node>& tool : GetNode().Children()) tool->Destroy();
    Run(ShowPlate(), "ShowPlate");
  });
}

Routine GameSpaToolsPlateView::ShowPlate() {
  co_await EndOfFrame();
  // The category is read after the wait, so a request made in the meantime is the one looked up.
  // None has no entry: the old tools are gone and the plate stays down, empty.
  const auto tool = std::ranges::find(tools_, targetCategoryType_, &std::pair<AssetCategoryType, std::string>::first);
  if (tool == tools_.end()) co_return;
  const Ref<Node> tools = Instantiate(tool->second, &GetNode());
  if (!tools) co_return;
  // The new tools take the plate's layer and a neutral scale and position, so that only the
  // plate's own movement places them.
  tools->layer = GetNode().layer;
  tools->SetLocalScale(Vec3(1));
  tools->SetLocalPosition(Vec3(0));
  MoveLocalTo(&GetNode(), showPos, kPlateSeconds);
}

NUVO_COMPONENT(GameSpaCategoryView, targetImage, targetBottomSprite, selectSprite, selectBottomSprite);
NUVO_COMPONENT(GameSpaToolsPlateView, showPos, hidePos);

}  // namespace nuvo
