#pragma once

#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace nuvo {

/// The lowest and highest points of a doll in the main camera's view, from 0 at the bottom to 1 at the top.
inline std::pair<float, float> ViewSpanOf(Node& doll) {
  const Camera& camera = *Camera::Main();
  float low = 1e9f, high = -1e9f;
  for (const Ref<SkinnedMeshRenderer>& mesh : doll.GetAllInChildren<SkinnedMeshRenderer>()) {
    const MeshRenderer::Pose pose = mesh->CurrentPose();
    for (const Vec3& vertex : pose.positions) {
      const float y = camera.WorldToViewportPoint(Vec3(pose.toWorld * Vec4(vertex, 1))).y;
      low = std::min(low, y), high = std::max(high, y);
    }
  }
  return {low, high};
}

}  // namespace nuvo
