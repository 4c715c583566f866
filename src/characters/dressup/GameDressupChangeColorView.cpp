/*
 * Keeps one palette button in step with the others through a shared signal, which shows or hides
 * the palette and moves the selection mark. A click also sends out the button's colour.
 */
#include "characters/dressup/GameDressupChangeColorView.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"

namespace nuvo {
namespace {

constexpr float kPopSeconds = 0.2f;

}  // namespace

void GameDressupChangeColorView::OnRegister() {
  Select(isSelect);
  if (!parentTrans) parentTrans = GetNode().Parent();
  // The palette starts at scale 0 and stays hidden until an Appear order.
  if (parentTrans) parentTrans->SetLocalScale(Vec3(0));
  changeColorButtonSignal->Listen(this, &GameDressupChangeColorView::OnChangeStatusEvent);
  GetNode().GetOrAdd<Button>()->clicked.Listen(this, &GameDressupChangeColorView::OnClick);
}

void GameDressupChangeColorView::OnChangeStatusEvent(ChangeColorType order) {
  using enum ChangeColorType;
  if (order == Appear) ScaleTo(parentTrans, Vec3(1), kPopSeconds, Ease::OutBack);
  if (order == Disappear) ScaleTo(parentTrans, Vec3(0), kPopSeconds, Ease::InBack);
  if (order == UnSelect && targetColorType != UnSelect) Select(false);
  // Marks the white button and unmarks the rest, without dispatching a colour.
  if (order == BeDefault) Select(targetColorType == White);
}

void GameDressupChangeColorView::OnClick() {
  // This order reaches the clicked button too, so it has to go out before Select(true);
  // afterwards, it would clear the mark just set.
  changeColorButtonSignal->Dispatch(ChangeColorType::UnSelect);
  Select(true);
  changeColorSignal->Dispatch(targetChangeColor);
}

void GameDressupChangeColorView::Select(bool selected) {
  isSelect = selected;
  if (selectEffectObj) selectEffectObj->SetActive(selected);
}

NUVO_COMPONENT(GameDressupChangeColorView, targetColorType, targetChangeColor, isSelect, selectEffectObj, parentTrans);

}  // namespace nuvo
