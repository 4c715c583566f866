/*
 * Both buttons listen to one selection signal, and each compares the id it carries with its own to
 * choose its pictures, so they change over together without knowing each other. A click sends that
 * signal first and then the one that moves the station forward or back.
 */
#include "minigames/beauty/salon/GameSalonDyeChangeNextItemView.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/widgets/GameButtonSignals.h"
#include "minigames/beauty/salon/GameHairSalonSceneManager.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

void GameSalonDyeChangeNextItemView::OnRegister() {
  changeButtonSelectSignal->Listen(this, &GameSalonDyeChangeNextItemView::ChangeButtonSelectState);
}

void GameSalonDyeChangeNextItemView::Start() {
  GameView::Start();
  // Sent by each button as it starts, so the dye is the first selection whichever starts last.
  changeButtonSelectSignal->Dispatch(GameSalonItemId::Dye);
}

void GameSalonDyeChangeNextItemView::ChangeButtonSelectState(GameSalonItemId id) {
  isSelect_ = id == itemID;
  if (iconImage) iconImage->sprite = isSelect_ ? targetImageSpr : initImageSpr;
  if (bjImage) bjImage->sprite = isSelect_ ? targetBgSpr : initBgSpr;
}

void GameSalonDyeChangeNextItemView::OnPointerClick(const PointerEvent&) {
  // A click during a scene move is dropped without a sound, so no second move is asked for while
  // one is running. A button with no scene manager ignores clicks altogether.
  if (!sceneManager || sceneManager->IsMoving()) return;
  soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
  // The selected button still clicks audibly but sends nothing. The test must precede the
  // dispatch, which sets isSelect_ on this button too.
  if (isSelect_) return;
  changeButtonSelectSignal->Dispatch(itemID);
  if (IsNext) {
    changeNextItemSignal->Dispatch();
    changeMaterialColorSignal->Dispatch();
  } else {
    changePreviousItemSignal->Dispatch();
    if (DyeValueObj) DyeValueObj->SetActive(true);
  }
}

void GameSalonDyeChangeNextItemView::OnPointerDown(const PointerEvent&) {
  if (useAnimation) touchDownAnimSignal->Dispatch(GetNode());
}

void GameSalonDyeChangeNextItemView::OnPointerUp(const PointerEvent&) {
  if (useAnimation) touchUpAnimSignal->Dispatch(GetNode());
}

NUVO_COMPONENT(GameSalonDyeChangeNextItemView, itemID, IsNext, useAnimation, iconImage, bjImage, initImageSpr,
               initBgSpr, targetImageSpr, targetBgSpr, sceneManager, DyeValueObj);

}  // namespace nuvo
