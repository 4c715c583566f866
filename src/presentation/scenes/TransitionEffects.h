#pragma once

#include <memory>
#include <string>

#include "presentation/scenes/SceneTransition.h"

namespace nuvo {

class CameraEffect;
class Material;
class Texture;

/// Fades the old scene to a colour, and the new one in from it.
class SceneFadeOutIn : public SceneTransition {
 public:
  Color fadeColor = Color::Black();
  /// Without one of these, that stage is covered fully throughout.
  bool fadeIn = true, fadeOut = true;

  void LateUpdate() override;
};

/// Keeps the old main camera's last picture on the screen, and fades it away over the new scene.
class SceneCrossfade : public SceneTransition {
 public:
  void LateUpdate() override;

 private:
  void OnStartTransitionOut() override;

  std::shared_ptr<Texture> targetTexture_;
};

/// Draws the new scene through a material that has the old scene's picture and the in stage's clock, as
/// "Screen/Crossfade" wants them. Without a material it draws nothing.
class ShaderSceneTransition : public SceneTransition {
 public:
  std::shared_ptr<Material> material;
  /// The first camera with this in its name gets the pass; if none has, the main camera.
  std::string targetCameraName = "<unknown>";

  void LateUpdate() override;

 private:
  void OnStartTransitionOut() override;
  void OnStartTransitionIn() override;
  void OnEndTransitionIn() override;

  std::shared_ptr<Texture> oldSceneTexture_;
  Ref<CameraEffect> processor_;
};

/// A copy of a transition's material, set to go from a picture to the camera's own in that many seconds.
std::shared_ptr<Material> MakeTransitionPass(const Material& material, std::shared_ptr<Texture> from, float seconds);

}  // namespace nuvo
