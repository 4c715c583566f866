#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/input/Colliders.h"
#include "minigames/beauty/paint/NuvoMakeupPaintKit.h"

namespace nuvo {

/// A mesh that tools can paint: its kit, the collider that finds the texel under a tool, and the step in use.
struct PaintSurface {
  Ref<Node> target;
  Ref<MeshCollider> collider;
  std::shared_ptr<NuvoMakeupPaintKit> kit;
  std::optional<MakeupStepData> step;

  /// Gives the node a collider of that shape, and starts a new kit and an empty step on it.
  void Attach(Node& node, std::shared_ptr<Mesh> shape, Vec3 localPosition, std::string_view textureProperty);
  void RemoveCollider();

  /// Chooses the step's layer and gives the kit its brush, paint area and pattern.
  void SetStep(const MakeupStepData& data);
  void SetBrushSize(float size);

  /// The texture coordinate that the main camera sees at that pixel, in the mesh's bind pose.
  std::optional<Vec2> UvAt(Vec2 screenPoint) const;
  /// Goes on with the stroke at that pixel, or ends it if that is beside the mesh. Answers whether it painted.
  bool PaintAt(Vec2 screenPoint);
  void PaintEnd();
};

}  // namespace nuvo
