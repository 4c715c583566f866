/*
 * Moves a node to a screen point through the camera, replacing x and y and keeping the node's z.
 */
#include "presentation/widgets/FollowFinger.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace nuvo {

void FollowFinger(Node& node, const Camera* camera, Vec2 screenPoint) {
  if (!camera) return;
  const Vec3 point = camera->ScreenToWorldPoint(Vec3(screenPoint, 0));
  node.SetPosition({point.x, point.y, node.Position().z});
}

}  // namespace nuvo
