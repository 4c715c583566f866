/*
 * Wraps the engine's tweens in short calls that take a node, a goal, a time and a curve. The calls
 * return no tween, so one under way is reached through Stop, which cancels by node.
 */
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

/// The studio's one-line tweens, by seconds and curve.
namespace nuvo::NVAction {

inline void Stop(Node& node) { CancelTweens(&node); }

inline void Move(Node& node, std::vector<Vec3> path, float time, Ease ease) {
  MoveAlong(node, Space::World, std::move(path), PathShape::Through, time, ease);
}
inline void Move(Node& node, Vec3 to, float time, Ease ease) { MoveTo(node, to, time, ease); }
inline void MoveLocal(Node& node, Vec3 to, float time, Ease ease) { MoveLocalTo(node, to, time, ease); }

template <Space space, Axis axis>
void MoveOnAxis(Node& node, float to, float time, Ease ease) {
  MoveAxisTo(node, space, axis, to, time, ease);
}
// These names are pointers to functions with space and axis already fixed, so they cannot be
// overloaded.
inline constexpr auto MoveX = MoveOnAxis<Space::World, Axis::X>;
inline constexpr auto MoveY = MoveOnAxis<Space::World, Axis::Y>;
inline constexpr auto MoveZ = MoveOnAxis<Space::World, Axis::Z>;
inline constexpr auto MoveLocalX = MoveOnAxis<Space::Local, Axis::X>;
inline constexpr auto MoveLocalY = MoveOnAxis<Space::Local, Axis::Y>;
inline constexpr auto MoveLocalZ = MoveOnAxis<Space::Local, Axis::Z>;

// The nuvo:: is needed because the plain name would also find this very function.
inline void ScaleTo(Node& node, Vec3 to, float time, Ease ease) { nuvo::ScaleTo(node, to, time, ease); }
/// There and back without end.
inline void ScalePingPongTo(Node& node, Vec3 to, float time, Ease ease) {
  nuvo::ScaleTo(node, to, time, ease).PingPong();
}

inline void RotateTo(Node& node, Vec3 degrees, float time, Ease ease) {
  nuvo::RotateTo(node, Space::World, degrees, time, ease);
}
template <Axis axis>
void RotateOnAxis(Node& node, float angle, float time, Ease ease) {
  // The other two angles are read once, when the tween is made. From (10, 20, 30), RotateToY with
  // 90 heads for (10, 90, 30); the angle is a goal, not a shift.
  Vec3 degrees = node.Euler();
  // Relies on Axis numbering X, Y and Z as 0, 1 and 2.
  degrees[int(axis)] = angle;
  RotateTo(node, degrees, time, ease);
}
inline constexpr auto RotateToX = RotateOnAxis<Axis::X>;
inline constexpr auto RotateToY = RotateOnAxis<Axis::Y>;
inline constexpr auto RotateToZ = RotateOnAxis<Axis::Z>;

inline void Color(Node& node, nuvo::Color to, float time, Ease ease) { ColorTo(Ref(&node), to, time, ease); }

}  // namespace nuvo::NVAction
