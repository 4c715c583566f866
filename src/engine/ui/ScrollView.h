#pragma once

#include <optional>

#include "engine/flow/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace nuvo {

/// Moves `content` behind its own rectangle, by drags, their momentum and the wheel, and pulls it back from wherever
/// else it is put. Content smaller than the view rests where its pivot says: at the top for a y of 1.
/// It needs a RectClip to hide the rest, and a graphic to be dragged between the items.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
 public:
  /// A node below this one. While there is none, nothing moves.
  Ref<Node> content;
  bool horizontal = false, vertical = true;
  /// Gives at its ends and springs back; otherwise it stops dead.
  bool elastic = true;
  bool inertia = true;
  /// Canvas units for a notch of the wheel.
  float wheelStep = 110;
  /// Canvas units a second.
  Vec2 velocity{0};
  /// With the new NormalizedPosition.
  Signal<Vec2> scrolled;

  /// 0 shows the content's left or bottom end, 1 its right or top end.
  Vec2 NormalizedPosition() const;
  /// Only along the axes that scroll.
  void SetNormalizedPosition(Vec2 position);
  void StopMovement();

  /// An item that handles its own drags can hand them on to these.
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Grab {
    Vec2 pointer, content;
  };

  /// The anchored positions at which the content leaves no gap in the view.
  Rect Range() const;
  /// Takes the new position only along the axes that scroll.
  void MoveTo(Vec2 position);
  void Glide(float seconds);

  std::optional<Grab> grab_;
  Vec2 lastPosition_{0};
  /// What the wheel has asked for and the content has yet to travel.
  Vec2 wheelTravel_{0};
};

}  // namespace nuvo
