/*
 * Answers clicks in the boutique panels. A category click records the open category with the owner
 * and asks for its items; an item click takes the item off, or puts it on and perhaps pays coins.
 * Both work on the owner's current doll and share its record of changes.
 */
#include "characters/dressup/DressupButtons.h"

#include "characters/panel/PanelSignals.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/record/GameRecordStateModel.h"
#include "game/rewards/RewardSignals.h"

namespace nuvo {

void DressupCategoryView::OnClick() {
  PlayClickSound();
  // Item clicks read this later, for the animation and for changedCategory.
  Owner().currentCategory = selfCategoryData.categoryName;
  createItemsSignal->Dispatch(selfCategoryData);
}

void DressupCategoryView::OnSelected() {
  if (const Ref<CharacterController> doll = Owner().CurrentCharacter()) doll->MakeCharacterFaceToCamera();
}

void DressupItemView::OnClick() {
  PlayClickSound();
  DressController& owner = Owner();
  const Ref<CharacterController> doll = owner.CurrentCharacter();
  if (!doll) return;
  // Taking off returns here, so it pays nothing and marks no category as changed.
  if (IsWorn()) return doll->RemoveClothByClothAssetData(clothAssetData->targetAssetId, true);

  doll->MakeCharacterFaceToCamera();
  doll->RequestNewClothByClothAssetData(clothAssetData->targetAssetId, true);
  dressAniPlaySignal->Dispatch(owner.currentCategory);
  // insert reports true only for an id not yet in the set, so putting the same item on again pays
  // nothing.
  if (owner.changedDress.insert(clothAssetData->targetAssetId).second) PayFirstWear();
  owner.changedCategory.insert(owner.currentCategory);
}

void DressupItemView::PayFirstWear() {
  const Pay& pay = clothAssetData->lockDefault ? locked_ : plain_;
  const int visit = recordStateModel->dressSceneTimes;
  // Visits 1 to 3 read entries 0 to 2, and later ones the last. With {35, 17, 13, 10}, visit 2
  // gives 17 and visit 5 gives 10. The lower bound keeps visit - 1 from falling below 0.
  const bool isEarlyVisit = visit >= 1 && visit < std::ssize(pay.goldScore);
  generateStarSignal->Dispatch(pay.goldCount, isEarlyVisit ? pay.goldScore[visit - 1] : pay.goldScore.back());
}

NUVO_COMPONENT(GameDressupCategoryView);
NUVO_COMPONENT(GameBoyDressupCategoryView);
NUVO_COMPONENT(GameDressupItemView);
NUVO_COMPONENT(GameBoyDressupItemView);

}  // namespace nuvo
