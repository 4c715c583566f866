#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Listed.h"

namespace nuvo {
class Collider;
struct Crossing;
struct Mesh;

constexpr float kAnyDistance = std::numeric_limits<float>::infinity();
constexpr int kAllLayers = ~0;

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  float distance = 0;
  Vec2 uv{0};  ///< The texture coordinate, on a mesh collider.
};

/// A shape in its node's space that rays can hit, wherever the node is at that moment. A disabled one is never hit, nor
/// is one from inside.
class Collider : public Listed<Collider> {
 public:
  bool isTrigger = false;  ///< Rays hit triggers too.

  /// Tests this collider alone.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kAnyDistance);

 private:
  virtual std::optional<Crossing> Cross(Vec3 origin, Vec3 direction) const = 0;
};

class BoxCollider : public Collider {
 public:
  Vec3 center{0};
  Vec3 size{1};  ///< It may be flat.

 private:
  std::optional<Crossing> Cross(Vec3 origin, Vec3 direction) const override;
};

/// Upright; a sphere when it is no higher than wide.
class CapsuleCollider : public Collider {
 public:
  Vec3 center{0};
  float radius = 0.5f;
  float height = 1;  ///< From end to end.

 private:
  std::optional<Crossing> Cross(Vec3 origin, Vec3 direction) const override;
};

/// The fronts of a mesh's triangles, in its bind pose.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<Mesh> mesh;

 private:
  std::optional<Crossing> Cross(Vec3 origin, Vec3 direction) const override;
};

/// The nearest hit on a node whose layer's bit is in the mask.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kAnyDistance, int layerMask = kAllLayers);
/// One hit for each collider on the way, nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kAnyDistance, int layerMask = kAllLayers);
/// The first hit between two points.
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, int layerMask = kAllLayers);

}  // namespace nuvo
