#pragma once

#include <optional>

#include "engine/render/Mesh.h"

namespace nuvo {

/// Where the line `origin + t * direction` first enters a shape, for t of 0 or more. The direction may have any length.
/// A line that starts inside a box or capsule does not hit it, and triangles are hit only from the front.
struct Crossing {
  float t = 0;
  Vec2 uv{0};
};

std::optional<Crossing> CrossBox(Vec3 origin, Vec3 direction, const Bounds& box);
/// The capsule is all points within `radius` of the segment from `a` to `b`.
std::optional<Crossing> CrossCapsule(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, float radius);
std::optional<Crossing> CrossMesh(Vec3 origin, Vec3 direction, const Mesh& mesh);

}  // namespace nuvo
