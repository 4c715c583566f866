/*
 * Bends a flat sheet around two cylinders every frame, always computing from the untouched mesh in
 * flat_.
 */
#include "presentation/widgets/effects/Scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "presentation/widgets/tools/NVPosition.h"

namespace nuvo {

NUVO_COMPONENT(Scroll, pos, gap, rollRadius, wpos);

void Scroll::Update() {
  NVPosition::Set_X(GetNode(), wpos.x + pos);
  const Ref<MeshRenderer> renderer = Get<MeshRenderer>();
  if (!renderer || !renderer->mesh || rollRadius <= 0) return;
  // The renderer gets its own copy to bend, so bends never add up and other users of the mesh keep
  // theirs flat.
  if (!flat_) flat_ = std::exchange(renderer->mesh, std::make_shared<Mesh>(*renderer->mesh));

  Mesh& rolled = *renderer->mesh;
  for (size_t i = 0; i < flat_->positions.size(); ++i) {
    const Vec3 point = flat_->positions[i];
    const Vec3 axis(std::clamp(point.x, pos - std::abs(gap), pos + std::abs(gap)), point.y, -rollRadius);
    // Zero between the rolls. With the defaults, x = 0.6 lies 0.1 past the edge and turns by 0.1 /
    // 0.1 = 1 radian.
    const Quat turn = glm::angleAxis((point.x - axis.x) / rollRadius, Vec3(0, 1, 0));
    rolled.positions[i] = axis + turn * Vec3(0, 0, point.z + rollRadius);
    if (i < flat_->normals.size()) rolled.normals[i] = turn * flat_->normals[i];
  }
  rolled.MeasureBounds();
}

}  // namespace nuvo
