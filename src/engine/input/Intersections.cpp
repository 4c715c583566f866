/*
 * Finds where a ray first meets a box, a capsule or the front of a mesh, as the t in `origin + t *
 * direction`. The direction may have any length but zero, and t counts in multiples of it.
 * SpanInside serves CrossBox as the answer itself and CrossMesh as a quick way to pass over all
 * triangles.
 */
#include "engine/input/Intersections.h"

#include <algorithm>
#include <cmath>

namespace nuvo {
namespace {

/// The range of t inside the box; empty, with `x > y`, if the line passes it.
Vec2 SpanInside(Vec3 origin, Vec3 direction, const Bounds& box) {
  Vec2 span(-INFINITY, INFINITY);
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these two faces never crosses them, and dividing by zero could give NaN
    // for an origin on a face.
    if (direction[axis] == 0) {
      if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return {1, 0};
      continue;
    }
    const float low = (box.min[axis] - origin[axis]) / direction[axis];
    const float high = (box.max[axis] - origin[axis]) / direction[axis];
    // The min and max put the two in order for a negative direction. A box from -1 to 1, seen from
    // -3 with direction 2, gives 1 to 2.
    span = {std::max(span.x, std::min(low, high)), std::min(span.y, std::max(low, high))};
  }
  return span;
}

/// The first t at which `offset + t * direction` has the length `radius`; negative if there is none ahead.
float Reach(Vec3 offset, Vec3 direction, float radius) {
  const float a = glm::dot(direction, direction), b = glm::dot(offset, direction);
  const float discriminant = b * b - a * (glm::dot(offset, offset) - radius * radius);
  // The smaller root is where the ray enters: offset (-3, 0, 0), direction (1, 0, 0) and radius 1
  // give 2. `a` is 0 when a ray runs along a capsule's axis.
  return a > 0 && discriminant >= 0 ? (-b - std::sqrt(discriminant)) / a : -1;
}

}  // namespace

std::optional<Crossing> CrossBox(Vec3 origin, Vec3 direction, const Bounds& box) {
  const Vec2 span = SpanInside(origin, direction, box);
  // A negative start means that the origin is inside the box or past it.
  if (span.x > span.y || span.x < 0) return std::nullopt;
  return Crossing{span.x};
}

std::optional<Crossing> CrossCapsule(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, float radius) {
  const float length = glm::distance(a, b);
  const Vec3 axis = length > 0 ? (b - a) / length : Vec3(0, 1, 0);
  auto along = [&](Vec3 point) { return glm::dot(point - a, axis); };
  auto across = [&](Vec3 vector) { return vector - axis * glm::dot(vector, axis); };
  // The origin is inside if it is nearer than the radius to the closest point of the segment from
  // a to b.
  if (glm::distance(origin, a + axis * std::clamp(along(origin), 0.f, length)) < radius) return std::nullopt;

  float side = Reach(across(origin - a), across(direction), radius);
  // Reach treated the side as endless; beyond the segment only the end spheres count.
  if (const float height = along(origin + side * direction); height < 0 || height > length) side = -1;
  std::optional<Crossing> nearest;
  // Whole spheres will do: they lie within the capsule, so a ray never meets one before the
  // capsule's surface.
  for (const float t : {side, Reach(origin - a, direction, radius), Reach(origin - b, direction, radius)})
    if (t >= 0 && (!nearest || t < nearest->t)) nearest = Crossing{t};
  return nearest;
}

std::optional<Crossing> CrossMesh(Vec3 origin, Vec3 direction, const Mesh& mesh) {
  // Unlike in CrossBox, the origin may be inside the bounds, so only bounds wholly behind it are
  // refused.
  if (const Vec2 span = SpanInside(origin, direction, mesh.bounds); span.x > span.y || span.y < 0) return std::nullopt;
  constexpr float kSeam = 1e-4f;  // Rounding must not let a ray slip between two triangles.
  std::optional<Crossing> nearest;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t* corner = &mesh.indices[i];
    const Vec3 a = mesh.positions[corner[0]], ab = mesh.positions[corner[1]] - a, ac = mesh.positions[corner[2]] - a;
    const Vec3 p = glm::cross(direction, ac), offset = origin - a;
    const float facing = glm::dot(ab, p);
    // This drops backs and triangles edge-on to the ray, and keeps the divisions below from
    // dividing by zero.
    if (facing <= 0) continue;
    const float u = glm::dot(offset, p) / facing;
    if (u < -kSeam || u > 1 + kSeam) continue;
    const Vec3 q = glm::cross(offset, ab);
    const float v = glm::dot(direction, q) / facing, t = glm::dot(ac, q) / facing;
    if (v < -kSeam || u + v > 1 + kSeam || t < 0 || (nearest && t >= nearest->t)) continue;
    nearest = Crossing{t};
    if (!mesh.uvs.empty())
      nearest->uv = mesh.uvs[corner[0]] * (1 - u - v) + mesh.uvs[corner[1]] * u + mesh.uvs[corner[2]] * v;
  }
  return nearest;
}

}  // namespace nuvo
