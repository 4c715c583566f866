#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/ScreenSpace.h"

namespace nuvo {
namespace {

/// Rates at which things die away, per second.
constexpr float kGlideFriction = 2.4f, kOvershootFriction = 30, kSpringBack = 13, kWheelEasing = 18, kSpeedMemory = 20;
constexpr float kSlowestGlide = 8;
/// A glide goes in steps no longer than a frame at 60 a second, so that a long frame takes it as far as short ones.
constexpr float kGlideStep = 1.0f / 60;

/// The share of something that is gone after that time.
float Faded(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

Vec2 Nearest(const Rect& range, Vec2 position) { return glm::clamp(position, range.Min(), range.Max()); }

/// How far the content follows a finger beyond its end: less and less, and never by a whole view.
Vec2 Stretch(Vec2 beyond, Vec2 view) {
  constexpr float kGive = 0.55f;
  return beyond * kGive / (glm::abs(beyond) * kGive / glm::max(view, 1.f) + 1.f);
}

}  // namespace

Rect ScrollView::Range() const {
  const RectTransform& rect = content->GetRect();
  const Rect view = GetNode().GetRect().LocalRect();
  // The view as the content's parent sees it, by local values, which hold while a popup is scaled to nothing.
  Vec2 viewMin = view.Min();
  for (const Node* above = content->Parent(); above && above != &GetNode(); above = above->Parent())
    viewMin -= Vec2(above->LocalPosition());
  const Vec2 size = glm::max(rect.Size() * Vec2(content->LocalScale()), view.Size());
  const Vec2 anchor = Vec2(content->LocalPosition()) - rect.AnchoredPosition();
  const Vec2 highest = viewMin + size * rect.Pivot() - anchor;
  return Rect::Between(highest - (size - view.Size()), highest);
}

void ScrollView::MoveTo(Vec2 position) {
  RectTransform& rect = content->GetRect();
  rect.SetAnchoredPosition(glm::mix(rect.AnchoredPosition(), position, glm::bvec2(horizontal, vertical)));
}

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return Vec2(0);
  const Rect range = Range();
  return (range.Max() - content->GetRect().AnchoredPosition()) / glm::max(range.Size(), 1.f);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  StopMovement();
  if (content) MoveTo(Range().Max() - Range().Size() * position);
}

void ScrollView::StopMovement() { velocity = wheelTravel_ = Vec2(0); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // Held where the finger came down: a drag begins only after some way, which in a long frame may be all of it, and
  // which the list takes at once, since an item that hands it the drag may hand on no later move.
  const auto pointer = ScreenToLocal(GetNode(), event.pressPosition);
  if (!content || !pointer || !IsActiveAndEnabled()) return;
  StopMovement();
  grab_ = Grab{*pointer, content->GetRect().AnchoredPosition()};
  OnDrag(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const auto pointer = ScreenToLocal(GetNode(), event.position);
  if (!content || !pointer || !grab_) return;
  const Vec2 wanted = grab_->content + *pointer - grab_->pointer, allowed = Nearest(Range(), wanted);
  MoveTo(elastic ? allowed + Stretch(wanted - allowed, GetNode().GetRect().Size()) : allowed);
}

void ScrollView::OnEndDrag(const PointerEvent&) { grab_.reset(); }

void ScrollView::OnScroll(const PointerEvent& event) {
  velocity = Vec2(0);
  wheelTravel_ += (vertical ? Vec2(0, -1) : Vec2(1, 0)) * event.wheel * wheelStep;
}

void ScrollView::OnDisable() {
  grab_.reset();
  StopMovement();
}

void ScrollView::LateUpdate() {
  // An item that handed on a drag's beginning may never hand on its end.
  if (!content || Input::Touches().empty()) grab_.reset();
  if (!content) return StopMovement();
  const float seconds = Time::UnscaledDelta();
  if (!grab_) {
    const int parts = std::max(1, int(std::ceil(seconds / kGlideStep - 0.01f)));
    for (int part = 0; part < parts; ++part) Glide(seconds / float(parts));
  }
  const Vec2 position = content->GetRect().AnchoredPosition();
  const Vec2 moved = position - std::exchange(lastPosition_, position);
  if (grab_ && inertia && seconds > 0) velocity = Lerp(velocity, moved / seconds, Faded(kSpeedMemory, seconds));
  if (moved != Vec2(0)) scrolled.Dispatch(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
  const Rect range = Range();
  const Vec2 start = content->GetRect().AnchoredPosition();
  const Vec2 wheeled = glm::length(wheelTravel_) < 0.5f ? wheelTravel_ : wheelTravel_ * Faded(kWheelEasing, seconds);
  wheelTravel_ -= wheeled;
  const Vec2 inside = Nearest(range, start);
  Vec2 position = start + (Nearest(range, inside + wheeled) - inside) + velocity * seconds;

  const Vec2 allowed = Nearest(range, position);
  for (const int axis : {0, 1}) {
    const float beyond = position[axis] - allowed[axis];
    velocity[axis] *= 1 - Faded(beyond == 0 ? kGlideFriction : kOvershootFriction, seconds);
    if (std::abs(velocity[axis]) < kSlowestGlide) velocity[axis] = 0;
    const bool arrives = !elastic || std::abs(beyond) < 0.2f;
    position[axis] = allowed[axis] + (arrives ? 0 : beyond * (1 - Faded(kSpringBack, seconds)));
  }
  if (glm::distance(position, start) > 1e-3f) MoveTo(position);
}

NUVO_COMPONENT(ScrollView, content, horizontal, vertical, elastic, inertia, wheelStep);

}  // namespace nuvo
