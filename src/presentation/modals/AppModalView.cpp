/*
 * Moves a modal through Opening, Open, Closing and Closed, with an event at each end of the way.
 * The base class keeps the state and the node's visibility; `AnimatorModalView` fills the gaps
 * with animations, whose completion calls move the state on.
 */
#include "presentation/modals/AppModalView.h"

#include "engine/motion/Animator.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NUVO_COMPONENT(AppModalView, Close);
NUVO_COMPONENT(AnimatorModalView, _openTrigger, _closeTrigger, OnOpenAnimationComplete, OnCloseAnimationComplete);

void AppModalView::Open() {
  if (state_ == States::Opening || state_ == States::Open) return;
  // Activation precedes the change of state, so an `OnEnable` it triggers does not yet see Opening
  // and `OnOpen` is not run twice.
  GetNode().SetActive(true);
  state_ = States::Opening;
  OpenEvent.Dispatch();
  OnOpen();
}

void AppModalView::OnOpenComplete() {
  state_ = States::Open;
  OpenCompleteEvent.Dispatch();
}

void AppModalView::Close() {
  const States before = std::exchange(state_, States::Closing);
  if (before == States::Closing) return;
  // A modal that is still opening or is hidden in the background skips the closing animation and
  // is closed at once.
  before == States::Opening || isInBackground_ ? OnCloseComplete() : OnClose();
}

void AppModalView::OnCloseComplete() {
  state_ = States::Closed;
  GetNode().SetActive(false);
  CloseCompleteEvent.Dispatch();
}

void AppModalView::MoveToBackground() {
  // Hiding the node would cut the closing animation short, so the close is completed here.
  if (state_ == States::Closing) return OnCloseComplete();
  isInBackground_ = true;
  GetNode().SetActive(false);
}

void AppModalView::RetunToForeground() {
  if (state_ == States::Closing) return;
  isInBackground_ = false;
  GetNode().SetActive(true);
}

void AnimatorModalView::Open(std::string trigger) {
  _openTrigger = std::move(trigger);
  Open();
}

void AnimatorModalView::Close(std::string trigger) {
  _closeTrigger = std::move(trigger);
  Close();
}

void AnimatorModalView::OnOpenAnimationComplete() {
  // Ignores an opening animation that reports its end after `Close` was called.
  if (State() == States::Opening) OnOpenComplete();
}

void AnimatorModalView::OnCloseAnimationComplete() {
  if (State() == States::Closing) OnCloseComplete();
}

void AnimatorModalView::OnEnable() {
  // Sets the trigger again when the node was hidden and shown during its opening.
  if (State() == States::Opening) OnOpen();
}

void AnimatorModalView::OnOpen() {
  const Ref<Animator> animator = Get<Animator>();
  animator ? animator->SetTrigger(_openTrigger) : OnOpenComplete();
}

void AnimatorModalView::OnClose() {
  const Ref<Animator> animator = Get<Animator>();
  animator ? animator->SetTrigger(_closeTrigger) : OnCloseComplete();
}

}  // namespace nuvo
