// Where a node is: the part of Node that deals with transforms.
#include "engine/scene/Node.h"

namespace nuvo {

void Node::SetLocalPosition(Vec3 position) {
  position_ = position;
  if (rect_) rect_->FollowNode();
  Moved();
}

void Node::SetLocalRotation(Quat rotation) {
  rotation_ = rotation;
  Moved();
}

void Node::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  Moved();
}

Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * rotation) : rotation);
}

const Mat4& Node::WorldMatrix() const {
  if (worldIsStale_) {
    Mat4 local = glm::mat4_cast(rotation_);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4(position_, 1);
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
    worldIsStale_ = false;
  }
  return world_;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const glm::mat3 axes = WorldMatrix();
  const Vec3 offset = worldPoint - Position();
  if (std::abs(glm::determinant(axes)) > 1e-30f) return glm::inverse(axes) * offset;
  // Flat along some axis, as interface nodes scaled by (s, s, 0) are: the other axes still have an answer.
  Vec3 local(0);
  for (int axis = 0; axis < 3; ++axis)
    if (const float square = glm::dot(axes[axis], axes[axis]); square > 1e-20f)
      local[axis] = glm::dot(offset, axes[axis]) / square;
  return local;
}

RectTransform& Node::GetRect() {
  if (!rect_) {
    rect_ = std::make_unique<RectTransform>(*this);
    rect_->LayOutChildren();
  }
  return *rect_;
}

void Node::Moved() {
  // Below a stale node everything is stale already.
  if (std::exchange(worldIsStale_, true)) return;
  for (const auto& child : children_) child->Moved();
}

}  // namespace nuvo
