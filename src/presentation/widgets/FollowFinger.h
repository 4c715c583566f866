#pragma once

#include "engine/core/Math.h"

namespace nuvo {

class Camera;
class Node;

/// Moves the node under the screen point as the camera sees it, at the depth where the node stands. Nothing happens
/// without a camera.
void FollowFinger(Node& node, const Camera* camera, Vec2 screenPoint);

}  // namespace nuvo
