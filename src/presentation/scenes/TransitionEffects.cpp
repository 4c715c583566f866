/*
 * Draws the covers that SceneTransition times. Its stage hooks capture the old scene and set up
 * what is needed, and LateUpdate turns the current stage and progress into an opacity or a shader
 * clock. The fade and the crossfade draw through a Veil on the transition's own node, while the
 * shader variant hangs a CameraEffect on a camera and has to take it off again.
 */
#include "presentation/scenes/TransitionEffects.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {
namespace {

/// A colour, or a tinted picture, over the whole screen.
struct Veil : ScreenOverlay {
  std::shared_ptr<Texture> picture;
  Color color = Color::Clear();

  void Draw(Batcher& batcher) override {
    // A fully transparent veil is skipped, so it costs no screen-sized rectangle.
    if (color.a > 0) batcher.DrawRect({picture.get(), color}, Mat4(1), Vec2(0), Screen::Size());
  }
};

std::shared_ptr<Texture> ScreenSizedTarget() { return Texture::CreateTarget(Screen::Width(), Screen::Height()); }

}  // namespace

NUVO_COMPONENT(SceneFadeOutIn, fadeColor, fadeIn, fadeOut);
NUVO_COMPONENT(SceneCrossfade);
NUVO_COMPONENT(ShaderSceneTransition, material, targetCameraName);

void SceneFadeOutIn::LateUpdate() {
  // Solid overrides progress with full opacity, for the stage whose fade is off. With fadeOut on,
  // a progress of 0.25 in the out stage gives an alpha of 0.25.
  const bool solid = (GetStage() == Stage::Out && !fadeOut) || (GetStage() == Stage::In && !fadeIn);
  GetNode().GetOrAdd<Veil>()->color = fadeColor.WithAlpha(solid ? 1 : Progress());
}

void SceneCrossfade::OnStartTransitionOut() {
  targetTexture_ = ScreenSizedTarget();
  // From here the camera draws into the texture instead of the screen, and the veil shows that
  // texture.
  if (Camera* camera = Camera::Main()) camera->target = targetTexture_;
}

void SceneCrossfade::LateUpdate() {
  Veil& veil = *GetNode().GetOrAdd<Veil>();
  veil.picture = targetTexture_;
  // The picture stays opaque through the out stage and the load, whatever progress says, because
  // it stands in for the camera's own output. Only then does it fade with progress.
  veil.color = Color::White().WithAlpha(GetStage() == Stage::Out || GetStage() == Stage::Limbo ? 1 : Progress());
}

std::shared_ptr<Material> MakeTransitionPass(const Material& material, std::shared_ptr<Texture> from, float seconds) {
  // The values go into a copy, so the material that was passed in keeps its own.
  const auto pass = material.Copy();
  pass->SetTexture("_tex1", std::move(from));
  pass->SetFloat("_startTime", 0);
  pass->SetFloat("_endTime", seconds);
  pass->SetFloat("_now", 0);
  return pass;
}

void ShaderSceneTransition::OnStartTransitionOut() {
  if (!material) return;
  oldSceneTexture_ = ScreenSizedTarget();
  for (Camera* camera : Camera::All()) {
    // A camera with a target of its own doesn't draw to the screen, so it has no part in the
    // picture. The others are rendered once into the shared texture and then given back to the
    // screen.
    if (camera->target) continue;
    camera->target = oldSceneTexture_;
    camera->Render();
    camera->target = nullptr;
  }
}

void ShaderSceneTransition::OnStartTransitionIn() {
  const std::vector<Camera*> cameras = Camera::All();
  const auto named = std::ranges::find_if(
      cameras, [this](const Camera* camera) { return camera->Name().find(targetCameraName) != std::string::npos; });
  const Camera* camera = named != cameras.end() ? *named : Camera::Main();
  // Without a pass processor_ stays null, which the two methods below check for.
  if (!material || !camera) return;
  processor_ = camera->GetNode().Add<CameraEffect>();
  processor_->material = MakeTransitionPass(*material, std::move(oldSceneTexture_), transitionInMinimalDuration);
}

void ShaderSceneTransition::LateUpdate() {
  // Progress falls while the shader's clock rises, so it is turned round: with 3 seconds, a
  // progress of 0.75 becomes 0.75 seconds and one of 0.25 becomes 2.25.
  if (processor_) processor_->material->SetFloat("_now", (1 - Progress()) * transitionInMinimalDuration);
}

void ShaderSceneTransition::OnEndTransitionIn() {
  // The effect sits on the camera's node, so destroying the transition's node would not remove it.
  if (processor_) processor_->DestroyComponent();
}

}  // namespace nuvo
