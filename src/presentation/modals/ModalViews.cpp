/*
 * Ties views to the AppModalView or Animator on the same node. BaseModalView turns the modal's
 * completion events into back key registration and signals, while GameModalView puts an Animator
 * clip before the actual close. InnerPopUpOpenClose uses the same two triggers with no modal at
 * all.
 */
#include "presentation/modals/ModalViews.h"

#include "engine/motion/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "presentation/modals/AppModalView.h"

namespace nuvo {
namespace {

void AnimatePanel(const Component& view, bool open) {
  if (const Ref<Animator> animator = view.Get<Animator>()) animator->SetTrigger(open ? "openPanel" : "closePanel");
}

}  // namespace

NUVO_COMPONENT(BaseModalView, CloseModalView);
NUVO_COMPONENT(GameModalView, Close, OnCloseAnimationComplete);
NUVO_COMPONENT(InnerPopUpOpenClose, maskObject, hideHudElements, OpenPanel, ClosePanel);

// Needs an AppModalView on the same node, as the result is not checked. Registration waits for the
// end of opening, so the back key does not reach a view that is still opening.
void BaseModalView::AddListeners() {
  AppModalView& modal = *Get<AppModalView>();
  modal.OpenCompleteEvent.Listen(this, &BaseModalView::SubscribeToBackButtonEvent);
  modal.OpenCompleteEvent.Listen(this, &BaseModalView::OnModalOpenComplete);
  modal.CloseCompleteEvent.Listen(this, &BaseModalView::UnSubscribeFromBackButtonEvent);
  modal.CloseCompleteEvent.Listen(this, &BaseModalView::OnModalCloseComplete);
}

void BaseModalView::CloseModalView() { Get<AppModalView>()->Close(); }

bool BaseModalView::HandleBackButtonPress() {
  CloseModalView();
  return true;
}

void GameModalView::AddListeners() {
  Get<AppModalView>()->OpenCompleteEvent.Listen(this, [this] { AnimatePanel(*this, true); });
}

// Only starts the clip. The modal itself stays open until the clip's last event calls
// OnCloseAnimationComplete.
void GameModalView::Close() { AnimatePanel(*this, false); }

void GameModalView::OnCloseAnimationComplete() { Get<AppModalView>()->Close(); }

void InnerPopUpOpenClose::SetOpen(bool open) {
  AnimatePanel(*this, open);
  if (maskObject) maskObject->SetActive(open);
  if (hideHudElements) hideHudElementsSignal->Dispatch(open);
}

}  // namespace nuvo
