/*
 * Gives a category button its category and swaps its sprites as categories open and close. What a
 * click does is left to the subclass.
 */
#include "characters/panel/CategoryButtonView.h"

#include "characters/panel/PanelSignals.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

void CategoryButtonView::AddListeners() {
  const auto images = GetNode().GetAllInChildren<Image>();
  if (!targetImage) targetImage = Get<Image>();
  if (!targetBgImage && images.size() > 1) targetBgImage = images[1];
  // The original sprites are kept before any swap, since they are what the button returns to when
  // its category closes.
  if (targetImage) recordSprite_ = targetImage->sprite;
  if (targetBgImage) recordBgSprite_ = targetBgImage->sprite;

  // The command dispatches right after making each button. Earlier buttons have used up their
  // single listen by then, so only the newest takes the category.
  initSignal->ListenOnce(this, [this](const NuvoUICategoryData& category) { selfCategoryData = category; });
  selectSignal->Listen(this, &CategoryButtonView::CategoryButtonSelectEvent);
  if (const Ref<Button> button = Get<Button>()) button->clicked.Listen(this, &CategoryButtonView::OnClick);
}

void CategoryButtonView::PlayClickSound() {
  soundManager->PlaySound(CustomSoundMapping::Map().CategoryButtonClick, SoundLayer::Main, false);
}

void CategoryButtonView::CategoryButtonSelectEvent(const NuvoUICategoryData& category) {
  const bool selected = category.categoryName == selfCategoryData.categoryName;
  // Acts only on a change: selecting the open category again neither swaps sprites nor calls
  // OnSelected a second time.
  if (std::exchange(isSelect_, selected) == selected) return;
  if (targetImage && selectSprite) targetImage->sprite = selected ? selectSprite : recordSprite_;
  if (targetBgImage && selectBgSprite) targetBgImage->sprite = selected ? selectBgSprite : recordBgSprite_;
  if (selected) OnSelected();
}

NUVO_COMPONENT(CategoryButtonView, targetImage, targetBgImage, selectSprite, selectBgSprite);

}  // namespace nuvo
