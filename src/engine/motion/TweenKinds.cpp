// What each kind of tween reads and writes.
#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/motion/Tintable.h"
#include "engine/motion/TweenState.h"
#include "engine/scene/Node.h"

namespace nuvo {
namespace {

Vec3 PositionIn(Space space, const Node& node) {
  return space == Space::World ? node.Position() : node.LocalPosition();
}

void SetPositionIn(Space space, Node& node, Vec3 position) {
  space == Space::World ? node.SetPosition(position) : node.SetLocalPosition(position);
}

// Claims all three axis bits, whichever the space, so a world move and a local move of one node
// compete, as do a move and a single-axis tween.
Tween Move(Ref<Node> node, Space space, Vec3 position, float seconds, Ease ease) {
  return StartTween({node, TweenState::kPosition, [=](Node& n) { return Vec4(PositionIn(space, n), 0); },
                     [=](Node& n, Vec4 value) { SetPositionIn(space, n, value); }, Vec4(position, 0), seconds, ease});
}

/// A tween from 0 to 1.
Tween Progress(Ref<Node> node, unsigned property, float seconds, Ease ease, std::function<void(Node&, Vec4)> apply) {
  // The callback gets the eased share of the way in x, not a value of the node. Whatever it needs
  // to know of the node's starting state it must read and keep itself.
  return StartTween({node, property, [](Node&) { return Vec4(0); }, std::move(apply), Vec4(1), seconds, ease});
}

// A cast across to the component side, since Tintable itself knows no node. A null pointer, or a
// tintable that is no component, gives an empty node, for which StartTween returns an empty tween.
Ref<Node> NodeOf(Tintable* tintable) {
  const auto* component = dynamic_cast<Component*>(tintable);
  return component ? &component->GetNode() : nullptr;
}

Ref<Tintable> TintableOf(Node* node) { return node ? node->Get<Tintable>() : nullptr; }

}  // namespace

Tween MoveTo(Ref<Node> node, Vec3 position, float seconds, Ease ease) {
  return Move(node, Space::World, position, seconds, ease);
}

Tween MoveLocalTo(Ref<Node> node, Vec3 position, float seconds, Ease ease) {
  return Move(node, Space::Local, position, seconds, ease);
}

// Leaves the Z bit free, so a tween of the Z axis can run beside it, while a tween of the whole
// position competes with it.
Tween MoveAnchoredTo(Ref<Node> node, Vec2 position, float seconds, Ease ease) {
  return StartTween(
      {node, TweenState::kX | TweenState::kY, [](Node& n) { return Vec4(n.GetRect().AnchoredPosition(), 0, 0); },
       [](Node& n, Vec4 value) { n.GetRect().SetAnchoredPosition(value); }, Vec4(position, 0, 0), seconds, ease});
}

Tween MoveAxisTo(Ref<Node> node, Space space, Axis axis, float value, float seconds, Ease ease) {
  const int index = int(axis);
  auto set = [=](Node& n, Vec4 current) {
    // Reads the position anew each time and replaces one coordinate, so tweens of different axes
    // can run together without undoing each other.
    Vec3 position = PositionIn(space, n);
    position[index] = current.x;
    SetPositionIn(space, n, position);
  };
  // Relies on Axis and the property bits having the same order: Z is 2, and 1 shifted by 2 is 4,
  // which is kZ.
  return StartTween({node, unsigned(TweenState::kX) << index,
                     [=](Node& n) { return Vec4(PositionIn(space, n)[index]); }, set, Vec4(value), seconds, ease});
}

Tween ScaleTo(Ref<Node> node, Vec3 scale, float seconds, Ease ease) {
  return StartTween({node, TweenState::kScale, [](Node& n) { return Vec4(n.LocalScale(), 0); },
                     [](Node& n, Vec4 value) { n.SetLocalScale(value); }, Vec4(scale, 0), seconds, ease});
}

Tween SizeTo(Ref<Node> node, Vec2 sizeDelta, float seconds, Ease ease) {
  return StartTween({node, TweenState::kSize, [](Node& n) { return Vec4(n.GetRect().SizeDelta(), 0, 0); },
                     [](Node& n, Vec4 value) { n.GetRect().SetSizeDelta(value); }, Vec4(sizeDelta, 0, 0), seconds,
                     ease});
}

// Mixes the three angles separately. The shift to the shorter way is done when the tween begins,
// and applies to a start given through From as well.
Tween RotateTo(Ref<Node> node, Space space, Vec3 degrees, float seconds, Ease ease) {
  const bool inWorld = space == Space::World;
  return StartTween({node, TweenState::kRotation,
                     [=](Node& n) { return Vec4(inWorld ? n.Euler() : n.LocalEuler(), 0); },
                     [=](Node& n, Vec4 value) { inWorld ? n.SetEuler(value) : n.SetLocalEuler(value); },
                     Vec4(degrees, 0), seconds, ease, /*wrapsAround=*/true});
}

Tween RotateBy(Ref<Node> node, Vec3 degrees, float seconds, Ease ease) {
  return Progress(node, TweenState::kRotation, seconds, ease,
                  [=, start = std::optional<Quat>()](Node& n, Vec4 t) mutable {
                    if (!start) start = n.LocalRotation();
                    n.SetLocalRotation(*start * FromEuler(degrees * t.x));
                  });
}

Vec3 PointOnPath(const std::vector<Vec3>& points, PathShape shape, float t) {
  const int count = int(points.size());
  // Eight points make two Bezier pieces, and points left over from a group of four are ignored.
  // Through five points run four pieces. With no full piece the last point is the answer, or the
  // origin for an empty list.
  const int pieces = shape == PathShape::Bezier ? count / 4 : count - 1;
  if (pieces < 1) return points.empty() ? Vec3(0) : points.back();
  // With four pieces, t of 0.6 gives 2.4, so piece 2 and u of 0.4. At t of 1 the clamp keeps piece
  // 3 and u becomes 1, the end of the path. Since u is not clamped, a t beyond the range carries
  // on along the first or last piece.
  const int piece = std::clamp(int(t * float(pieces)), 0, pieces - 1);
  const float u = t * float(pieces) - float(piece), v = 1 - u;
  if (shape == PathShape::Bezier) {
    const Vec3* p = &points[size_t(piece) * 4];
    return v * v * v * p[0] + 3 * v * v * u * p[1] + 3 * v * u * u * p[2] + u * u * u * p[3];
  }
  // The spline runs from the second to the third of its four points and needs a neighbour on each
  // side, so at the ends of the path the outer point is repeated.
  auto at = [&](int offset) { return points[std::clamp(piece + offset, 0, count - 1)]; };
  return glm::catmullRom(at(-1), at(0), at(1), at(2), u);
}

// The node's own position is not read: once the tween begins, the node is placed on the path,
// wherever it stood before.
Tween MoveAlong(Ref<Node> node, Space space, std::vector<Vec3> points, PathShape shape, float seconds, Ease ease) {
  return Progress(node, TweenState::kPosition, seconds, ease, [=, points = std::move(points)](Node& n, Vec4 t) {
    SetPositionIn(space, n, PointOnPath(points, shape, t.x));
  });
}

Tween ColorTo(Ref<Node> node, Color color, float seconds, Ease ease) {
  return ColorTo(TintableOf(node), color, seconds, ease);
}

Tween ColorTo(Ref<Tintable> tintable, Color color, float seconds, Ease ease) {
  return StartTween({NodeOf(tintable), TweenState::kColor, [=](Node&) { return tintable->GetColor().ToVec4(); },
                     [=](Node&, Vec4 value) { tintable->SetColor({value.r, value.g, value.b, value.a}); },
                     color.ToVec4(), seconds, ease});
}

Tween FadeTo(Ref<Node> node, float alpha, float seconds, Ease ease) {
  return FadeTo(TintableOf(node), alpha, seconds, ease);
}

// Changes only alpha on the colour of the moment, yet shares its property bit with ColorTo. A fade
// that begins during a colour tween therefore also stops the change of red, green and blue.
Tween FadeTo(Ref<Tintable> tintable, float alpha, float seconds, Ease ease) {
  return StartTween({NodeOf(tintable), TweenState::kColor, [=](Node&) { return Vec4(tintable->GetColor().a); },
                     [=](Node&, Vec4 value) { tintable->SetColor(tintable->GetColor().WithAlpha(value.x)); },
                     Vec4(alpha), seconds, ease});
}

// Having no property bit, these never overrule one another, so several can run on one owner.
// CancelTweens and IsTweening still find them by that owner.
Tween ValueTo(Ref<Node> owner, float from, float to, float seconds, std::function<void(float)> apply, Ease ease) {
  return StartTween({owner, TweenState::kNone, [=](Node&) { return Vec4(from); },
                     [apply = std::move(apply)](Node&, Vec4 value) { apply(value.x); }, Vec4(to), seconds, ease});
}

}  // namespace nuvo
