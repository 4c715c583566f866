/*
 * Opens and closes two kinds of popup with scale tweens. NVPopupView wires its buttons and hides
 * on creation, then subscribes to the back key and scales in from Start; ClosePopup unsubscribes,
 * scales out and closes the modal after the time that Hide returns. NuvoUIPopupView appears on
 * registration and closes its modal when its own scale-out completes.
 */
#include "presentation/widgets/Popups.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/widgets/NVButton.h"

namespace nuvo {
namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr float kPopSeconds = 0.4f;

void CloseModalOf(const Component& popup) {
  if (const Ref<AppModalView> view = popup.Get<AppModalView>()) view->Close();
}

}  // namespace

NUVO_COMPONENT(NVPopupView, ClosePopup);
NUVO_COMPONENT(NuvoUIPopupView, handleDisappear, ignoreTimeScale, uiScaleParent, grayBgObj, DisappearPopupView);

void NVPopupView::OnCreate() {
  GameView::OnCreate();
  // Has to come before the node is switched off, because Init finds only active buttons.
  Init();
  GetNode().SetActive(false);
}

void NVPopupView::Start() {
  GameView::Start();
  PlayStart();
}

void NVPopupView::Init() {
  for (const Ref<NVButton>& button : GetNode().GetAllInChildren<NVButton>()) {
    button->onClick = [popup = Ref(this)](NVButton& clicked) {
      if (popup) popup->OnButtonClick(clicked);
    };
  }
}

void NVPopupView::PlayStart() {
  SubscribeToBackButtonEvent();
  Show();
}

bool NVPopupView::OnBackButtonPress() {
  ClosePopup();
  return true;
}

float NVPopupView::Show() {
  GetNode().SetActive(true);
  ScaleTo(GetNode(), Vec3(1), kScaleSeconds, Ease::InOutSine).From(Vec3(0));
  return kScaleSeconds;
}

float NVPopupView::Hide() {
  ScaleTo(GetNode(), Vec3(0), kScaleSeconds, Ease::InOutSine);
  // ClosePopup waits this long before it closes the modal, so an override has to return the true
  // length of its animation.
  return kScaleSeconds;
}

void NVPopupView::ClosePopup() {
  // A back key press or click during the scale-out would otherwise start Hide again and close the
  // modal a second time.
  if (std::exchange(closing_, true)) return;
  PlayEnd();
  // Not a routine: another modal may push this one aside meanwhile, and it must still close.
  Invoke(Hide(), [this] { CloseModalOf(*this); });
}

void NuvoUIPopupView::OnRegister() {
  if (!uiScaleParent) uiScaleParent = GetNode();
  AppearSelfView();
}

void NuvoUIPopupView::OnUnRegister() { Resources::UnloadUnused(); }

void NuvoUIPopupView::DisappearPopupView() {
  if (handleDisappear) DisappearSelfView();
}

void NuvoUIPopupView::AppearSelfView() {
  if (grayBgObj) grayBgObj->SetActive(true);
  // With ignoreTimeScale the pop plays even while game time stands still.
  ScaleTo(uiScaleParent, Vec3(1), kPopSeconds, Ease::OutBack).From(Vec3(0.01f)).Unscaled(ignoreTimeScale);
}

void NuvoUIPopupView::DisappearSelfView() {
  if (grayBgObj) grayBgObj->SetActive(false);
  if (!uiScaleParent) return;
  ScaleTo(uiScaleParent, Vec3(0), kPopSeconds, Ease::InBack).Unscaled(ignoreTimeScale).OnComplete([popup = Ref(this)] {
    if (popup) CloseModalOf(*popup);
  });
  // Goes out as the tween starts, so listeners hear of the closing about 0.4 seconds before the
  // modal closes.
  closeSignal->Dispatch();
}

}  // namespace nuvo
