#pragma once

#include "engine/core/Math.h"

namespace nuvo {

class Node;

/// An interface node's rectangle, laid out against its parent's. Anchors are fractions of the parent's rectangle, the
/// pivot a fraction of this one; the node's position is the pivot's. Every change shows at once, in the children too.
class RectTransform {
 public:
  explicit RectTransform(Node& node);

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  /// How much larger the rectangle is than the space between its anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  Vec2 Size() const { return size_; }
  /// In the node's own space.
  Rect LocalRect() const { return Rect::Between(-size_ * pivot_, size_ * (1.f - pivot_)); }

  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 delta);
  void SetOffsets(Vec2 min, Vec2 max);
  /// Whatever the anchors are.
  void SetSize(Vec2 size);

 private:
  friend Node;

  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  /// Moves and sizes the node after a change of these values or of the parent's rectangle.
  void Apply();
  void LayOutChildren();
  /// The node was moved by its position.
  void FollowNode();

  Node& node_;
  Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
  Vec2 anchoredPosition_{0}, sizeDelta_{100}, size_{100};
};

}  // namespace nuvo
