#pragma once

#include "presentation/views/GameView.h"

namespace nuvo {

/// Keeps the camera beside it in front of a background, at a distance that goes with its aspect and field of view.
class SceneCamera : public GameView {
 public:
  /// Without one, the world's origin.
  Ref<Node> background;
  /// Of the area to show, in world units.
  float orthographicSize = 0;
  /// From the camera to the background, in the background's axes.
  Vec3 normal{0, 0, 1};

  void UpdateCamera();
  void Update() override { UpdateCamera(); }
};

}  // namespace nuvo
