/*
 * Changes a node's position by reading it, altering the coordinates in question and writing the
 * whole point back. Plain names work in world space, those with Local in the parent's.
 */
#pragma once

#include "engine/scene/Node.h"

/// Sets or shifts one coordinate of a node.
namespace nuvo::NVPosition {

// Works on its own copy of the point; axis must be 0, 1 or 2. With({1, 2, 3}, 1, 9) gives {1, 9,
// 3}.
inline Vec3 With(Vec3 point, int axis, float value) {
  point[axis] = value;
  return point;
}

inline void Set_X(Node& node, float x) { node.SetPosition(With(node.Position(), 0, x)); }
inline void Set_Y(Node& node, float y) { node.SetPosition(With(node.Position(), 1, y)); }
inline void Set_Z(Node& node, float z) { node.SetPosition(With(node.Position(), 2, z)); }
inline void SetLocal_X(Node& node, float x) { node.SetLocalPosition(With(node.LocalPosition(), 0, x)); }
inline void SetLocal_Y(Node& node, float y) { node.SetLocalPosition(With(node.LocalPosition(), 1, y)); }
inline void SetLocal_Z(Node& node, float z) { node.SetLocalPosition(With(node.LocalPosition(), 2, z)); }

inline void Add(Node& node, Vec3 shift) { node.SetPosition(node.Position() + shift); }
inline void Add_X(Node& node, float x) { Add(node, {x, 0, 0}); }
inline void Add_Y(Node& node, float y) { Add(node, {0, y, 0}); }
inline void Add_Z(Node& node, float z) { Add(node, {0, 0, z}); }
// Runs along the parent's axes and in its scale: under a parent scaled by 2, a shift of 1 moves
// the node 2 in the world.
inline void AddLocal(Node& node, Vec3 shift) { node.SetLocalPosition(node.LocalPosition() + shift); }
inline void AddLocal_X(Node& node, float x) { AddLocal(node, {x, 0, 0}); }
inline void AddLocal_Y(Node& node, float y) { AddLocal(node, {0, y, 0}); }
inline void AddLocal_Z(Node& node, float z) { AddLocal(node, {0, 0, z}); }

}  // namespace nuvo::NVPosition
