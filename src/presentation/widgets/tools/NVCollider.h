#pragma once

#include <optional>
#include <vector>

#include "engine/input/Colliders.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

/// Rays from a camera through a pixel. A null camera is the main one; with none at all nothing is hit.
namespace nuvo::NVCollider {

inline constexpr float kReach = 1000;

inline std::optional<Ray> RayThrough(const Camera* camera, Vec2 pixel) {
  if (!camera) camera = Camera::Main();
  return camera ? std::optional(camera->ScreenPointToRay(pixel)) : std::nullopt;
}

/// The hits on nodes that have a T, the nearest first.
template <class T>
std::vector<RayHit> GetHitList(Vec2 pixel, const Camera* camera = nullptr) {
  const auto ray = RayThrough(camera, pixel);
  std::vector<RayHit> hits = ray ? RaycastAll(*ray, kReach) : std::vector<RayHit>();
  std::erase_if(hits, [](const RayHit& hit) { return !hit.collider->Get<T>(); });
  return hits;
}

template <class T>
std::vector<Ref<T>> GetComponents(const Camera* camera, Vec2 pixel) {
  std::vector<Ref<T>> components;
  for (const RayHit& hit : GetHitList<T>(pixel, camera)) components.push_back(hit.collider->Get<T>());
  return components;
}

/// The nearest hit under the pointer, however far.
inline std::optional<RayHit> GetTouchHit() {
  const auto ray = RayThrough(nullptr, Input::PointerPosition());
  return ray ? Raycast(*ray) : std::nullopt;
}

inline std::optional<RayHit> GetColliderHit(Collider& collider, Vec2 pixel, const Camera* camera = nullptr) {
  const auto ray = RayThrough(camera, pixel);
  return ray ? collider.Raycast(*ray, kReach) : std::nullopt;
}

/// Zero when the ray misses.
inline Vec3 GetColliderPos(Collider& collider, Vec2 pixel, const Camera* camera = nullptr) {
  return GetColliderHit(collider, pixel, camera).value_or(RayHit()).point;
}

inline bool GetHitEnable(Collider& collider, Vec2 pixel, const Camera* camera = nullptr) {
  return GetColliderHit(collider, pixel, camera).has_value();
}

}  // namespace nuvo::NVCollider
