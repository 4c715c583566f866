/*
 * Casts rays given in world space against the enabled colliders. The member Raycast carries the
 * ray into the node's space, lets the shape's Cross find the crossing there, and reports it as a
 * world point and distance. RaycastAll gathers and sorts these hits, and the free Raycast and
 * Linecast build on it.
 */
#include "engine/input/Colliders.h"

#include <algorithm>

#include "engine/input/Intersections.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NUVO_COMPONENT(Collider, isTrigger);
NUVO_COMPONENT(BoxCollider, center, size);
NUVO_COMPONENT(CapsuleCollider, center, radius, height);
NUVO_COMPONENT(MeshCollider, mesh);

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) {
  if (!IsActiveAndEnabled()) return std::nullopt;
  Mat4 toWorld = GetNode().WorldMatrix();
  // Flat things are often scaled by (x, y, 0), which must not make them impossible to hit.
  if (toWorld[2] == Vec4(0)) toWorld[2] = Vec4(GetNode().Forward() * 1e-4f, 0);
  // A matrix that is still singular, such as one scaled to zero along x, has no inverse, so its
  // collider is not hit.
  if (glm::determinant(toWorld) == 0) return std::nullopt;
  // The direction is not normalised again, so that t stays a distance in the world.
  const glm::mat3 toLocal = glm::inverse(glm::mat3(toWorld));
  const auto crossing = Cross(toLocal * (ray.origin - Vec3(toWorld[3])), toLocal * ray.direction);
  // The negated comparison also refuses a t that is NaN.
  if (!crossing || !(crossing->t <= maxDistance)) return std::nullopt;
  return RayHit{this, ray.At(crossing->t), crossing->t, crossing->uv};
}

std::optional<Crossing> BoxCollider::Cross(Vec3 origin, Vec3 direction) const {
  // Without the absolute value, a negative size would swap the box's min and max.
  return CrossBox(origin, direction, {center - glm::abs(size) / 2.f, center + glm::abs(size) / 2.f});
}

std::optional<Crossing> CapsuleCollider::Cross(Vec3 origin, Vec3 direction) const {
  // The offset from the center to each end's sphere: height 2 with radius 0.5 gives 0.5, and
  // height 1 gives 0, a sphere.
  const Vec3 half(0, std::max(0.f, height / 2 - radius), 0);
  return CrossCapsule(origin, direction, center - half, center + half, radius);
}

std::optional<Crossing> MeshCollider::Cross(Vec3 origin, Vec3 direction) const {
  return mesh ? CrossMesh(origin, direction, *mesh) : std::nullopt;
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RayHit> hits;
  for (Collider* collider : Collider::AllEnabled()) {
    if (!(layerMask >> collider->GetNode().layer & 1)) continue;
    if (const auto hit = collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, int layerMask) {
  const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layerMask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, int layerMask) {
  const float length = glm::distance(from, to);
  // Dividing by the length makes t a distance, so the length itself is the limit; equal points
  // would divide by zero.
  return length > 0 ? Raycast({from, (to - from) / length}, length, layerMask) : std::nullopt;
}

}  // namespace nuvo
