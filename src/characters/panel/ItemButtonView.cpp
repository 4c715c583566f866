/*
 * Ties an item button to one asset, from asking for its icon to showing whether the doll wears it.
 * Init stores the asset and requests the icon, InitIcon fills in the picture and the first mark,
 * and later selections in the same category move that mark. The button reports once that it is
 * finished, either when the icon arrives or when it is removed.
 */
#include "characters/panel/ItemButtonView.h"

#include "characters/dressing/DressController.h"
#include "characters/dressing/ItemColors.h"
#include "characters/panel/PanelSignals.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

void ItemButtonView::AddListeners() {
  initSignal->ListenOnce(this, &ItemButtonView::Init);
  selectSignal->Listen(this, &ItemButtonView::ItemButtonSelectEvent);
  Mark(false);
}

void ItemButtonView::OnUnRegister() {
  // A button removed before its icon came still reports, while one that never received an item has
  // no category to report.
  if (clothAssetData && initFinishedSignal) ReportOnce();
}

void ItemButtonView::Init(const std::shared_ptr<NuvoAssetData>& item) {
  clothAssetData = item;
  if (const Ref<Button> button = Get<Button>()) button->clicked.Listen(this, &ItemButtonView::OnClick);
  // Listening comes before the request, so a result that is sent at once is not missed.
  IconResult().Listen(this, &ItemButtonView::InitIcon);
  IconRequest().Dispatch(item);
}

void ItemButtonView::InitIcon(const std::shared_ptr<NuvoAssetData>& item) {
  // Results for other buttons arrive here too, so the button keeps listening until its own asset
  // id comes.
  if (item->targetAssetId != clothAssetData->targetAssetId) return;
  IconResult().Unlisten(this);
  ReportOnce();
  if (const Ref<CharacterController> doll = Owner().CurrentCharacter())
    if (const auto worn = doll->GetDressupStatusRef(item->targetCategoryType))
      Mark(worn->targetAssetId == item->targetAssetId);
  OnIconArrived();

  mTargetImage->sprite = item->targetIcons.empty() ? nullptr : Sprite::Create(item->targetIcons.front());
  // An item without icons disables the image instead of showing an empty one.
  mTargetImage->SetEnabled(mTargetImage->sprite != nullptr);
  if (targetMaterial && item->targetColorType != AssetColorType::None) {
    // The tint goes on a copy, so other users of targetMaterial keep their colour.
    const std::shared_ptr<Material> tinted = targetMaterial->Copy();
    Tint(*tinted, GetTargetColorByColorType(item->targetColorType));
    mTargetImage->color = tinted->TintedColor().WithAlpha(1);
  }
}

void ItemButtonView::ItemButtonSelectEvent(const std::shared_ptr<NuvoAssetData>& worn) {
  // Marks of other categories stay. If item 7 of this category is put on, button 7 is marked and
  // button 3 is cleared.
  if (!clothAssetData || worn->targetCategoryType != clothAssetData->targetCategoryType) return;
  const bool wasWorn = IsWorn();
  Mark(worn->targetAssetId == clothAssetData->targetAssetId);
  OnSelectionReported(wasWorn != IsWorn());
}

void ItemButtonView::Mark(bool worn) {
  mIsSelect_ = worn;
  if (mSelectObj) mSelectObj->SetActive(worn);
}

void ItemButtonView::ReportOnce() {
  // The flag is set as it is tested, so removal after the icon's arrival does not report again.
  if (!std::exchange(hasReported_, true)) initFinishedSignal->Dispatch(clothAssetData->targetCategoryType);
}

void ItemButtonView::PlayClickSound() {
  soundManager->PlaySound(CustomSoundMapping::Map().CategoryItemButtonClick, SoundLayer::Main, false);
}

NUVO_COMPONENT(ItemButtonView, mTargetImage, mSelectObj, targetMaterial);

}  // namespace nuvo
