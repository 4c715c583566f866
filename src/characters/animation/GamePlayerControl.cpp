/*
 * Moves a node along a Bezier path by tweening its progress from 0 to 1.
 */
#include "characters/animation/GamePlayerControl.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

void GamePlayerControl::walk(std::vector<Vec3> path, float seconds) {
  const Ref<Node> walker = GetNode();
  ValueTo(walker, 0, 1, seconds, [walker, path = std::move(path)](float progress) {
    const Vec3 place = PointOnPath(path, PathShape::Bezier, progress);
    // Turns before moving, because the direction comes from the old place; a zero step has none
    // and keeps the last rotation.
    if (place != walker->LocalPosition()) walker->SetLocalRotation(LookRotation(place - walker->LocalPosition()));
    walker->SetLocalPosition(place);
  });
}

NUVO_COMPONENT(GamePlayerControl);

}  // namespace nuvo
