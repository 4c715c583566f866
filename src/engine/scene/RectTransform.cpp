/*
 * Turns anchors, pivot, anchored position and size delta into the node's x and y and the
 * rectangle's size. The setters go through Apply, which measures against the parent's rectangle
 * and passes a changed size on to the children. FollowNode works the other way: it derives the
 * anchored position from where the node already is.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Node.h"

namespace nuvo {

RectTransform::RectTransform(Node& node) : node_(node) { FollowNode(); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Apply();
}

void RectTransform::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Apply();
  // A new pivot shifts LocalRect but leaves the size alone, so Apply by itself would not reach the
  // children.
  LayOutChildren();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchoredPosition_ = position;
  Apply();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  sizeDelta_ = delta;
  Apply();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta_ = max - min;
  // With a centred pivot, offsets of (10, 40) and (-30, -20) give a delta of (-40, -60) and a
  // position of (-10, 10).
  anchoredPosition_ = min + sizeDelta_ * pivot_;
  Apply();
}

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (anchorMax_ - anchorMin_)); }

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = node_.parent_ ? node_.parent_->RectOrNull() : nullptr;
  return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.Min() + parent.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
}

void RectTransform::Apply() {
  const Vec3 position(AnchorPoint() + anchoredPosition_, node_.position_.z);
  if (std::exchange(node_.position_, position) != position) node_.Moved();
  const Vec2 size = ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  if (std::exchange(size_, size) != size) LayOutChildren();
}

void RectTransform::LayOutChildren() {
  for (const auto& child : node_.children_)
    if (child->rect_) child->rect_->Apply();
}

void RectTransform::FollowNode() { anchoredPosition_ = Vec2(node_.position_) - AnchorPoint(); }

}  // namespace nuvo
