/*
 * Guards taps on a control and animates its press with a spring that runs as a routine. Pointer
 * events set the pressed state, Bounce moves the node's scale towards the pressed or resting size,
 * and a click that passes the gates reaches OnClicked, where Button makes its bound calls before
 * dispatching its signal.
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace nuvo {
namespace {

/// A spring that overshoots once or twice, advanced in small steps to stay stable when a frame is slow.
constexpr float kStiffness = 900, kDamping = 20, kStepSeconds = 1.f / 240;

}  // namespace

bool Control::IsInteractable() const {
  for (const Node* node = &GetNode(); node; node = node->Parent())
    if (const auto group = node->Get<CanvasGroup>(); group && group->IsEnabled() && !group->interactable) return false;
  if (!interactable) return false;
  // A control is itself a gate, which asks this: another control's answer would ask this one back.
  return std::ranges::none_of(GetNode().Components(), [](const auto& component) {
    const auto* gate = dynamic_cast<const TouchGate*>(component.get());
    return gate && !dynamic_cast<const Control*>(component.get()) && component->IsEnabled() && !gate->TakesTouch();
  });
}

void Control::OnPointerDown(const PointerEvent&) {
  if (pressScale == 1 || !IsInteractable() || !IsActiveAndEnabled()) return;
  pressed_ = true;
  // A bounce already under way just gets the new target; reading the scale again would take a
  // half-pressed size for the resting one.
  if (std::exchange(bouncing_, true)) return;
  restScale_ = shownScale_ = GetNode().LocalScale();
  bounce_ = Run(Bounce());
}

void Control::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Control::OnPointerClick(const PointerEvent&) {
  if (IsActiveAndEnabled() && IsInteractable()) OnClicked();
}

void Control::OnDisable() {
  bounce_.Stop();
  if (std::exchange(bouncing_, false) && GetNode().LocalScale() == shownScale_) GetNode().SetLocalScale(restScale_);
}

Routine Control::Bounce() {
  float factor = 1, speed = 0;
  co_await NextFrame();
  while (bouncing_ && GetNode().LocalScale() == shownScale_) {
    for (float time = 0; time < Time::UnscaledDelta(); time += kStepSeconds) {
      // From rest with a pressScale of 0.9, the first step gives a speed of -0.1 * 900 / 240 =
      // -0.375 and a factor of about 0.9984.
      speed += (((pressed_ ? pressScale : 1) - factor) * kStiffness - speed * kDamping) * kStepSeconds;
      factor += speed * kStepSeconds;
    }
    bouncing_ = pressed_ || std::abs(factor - 1) > 0.002f || std::abs(speed) > 0.05f;
    // Ends on the exact resting scale, so that rounding does not build up over many presses.
    GetNode().SetLocalScale(shownScale_ = bouncing_ ? restScale_ * factor : restScale_);
    if (bouncing_) co_await NextFrame();
  }
  bouncing_ = false;
}

void Button::OnClicked() {
  for (const BoundCall& call : onClick) call();
  clicked.Dispatch();
}

NUVO_COMPONENT(Control, interactable, pressScale);
NUVO_COMPONENT(Button, onClick);

}  // namespace nuvo
