/*
 * Moves the node of a Camera on every update, back along the normal from the background.
 */
#include "presentation/scenes/SceneCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NUVO_COMPONENT(SceneCamera, background, orthographicSize, normal);

// Without a Camera beside it the node stays put. An aspect below 1 counts as 1, so a portrait view
// gets the same distance as a square one.
void SceneCamera::UpdateCamera() {
  const Ref<Camera> camera = Get<Camera>();
  if (!camera) return;
  const float distance =
      std::max(camera->Aspect(), 1.f) * orthographicSize / 2 * std::tan(glm::radians(camera->fieldOfView));
  GetNode().SetPosition(background ? background->Position() - distance * (background->Rotation() * normal)
                                   : -distance * normal);
}

}  // namespace nuvo
