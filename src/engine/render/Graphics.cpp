/*
 * Draws a frame to the window or to an offscreen target: first the cameras that have a target of
 * their own, then the rest on the screen, then the enabled overlays in pixel coordinates. The
 * public calls that draw go through DrawFrame and differ in the target and smoothing they pass.
 * The offscreen target belongs to the GL context, so a later call can read back what an earlier
 * one drew there.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/FillCount.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/TextureStorage.h"

namespace nuvo {
namespace {

struct OffscreenFrame : gl::Target {};

void DrawFrame(const gl::Target& screen, Smoothing smoothing) {
  std::vector<Camera*> cameras = Camera::All();
  // Those with a target of their own go first, so that the screen shows this frame's picture of them.
  for (Camera* camera : cameras)
    if (camera->target) DrawCamera(*camera, gl::TextureStorage::TargetOf(*camera->target), smoothing);
  std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });

  // Tests for an empty list first, because front() needs a camera to be left.
  if (cameras.empty() || cameras.front()->clear != CameraClear::Color) screen.Clear(Color::Black());
  for (Camera* camera : cameras) {
    const bool clears = camera->clear == CameraClear::Color;
    // The background's alpha is forced to 1, so a see-through colour can't make the frame itself
    // see-through.
    DrawCamera(*camera, screen, clears ? std::optional(camera->background.WithAlpha(1)) : std::nullopt, smoothing);
  }
  const fill::Scope interface(FillKind::Interface);
  for (ScreenOverlay* overlay : ScreenOverlay::AllEnabled()) {
    Batcher batcher(Viewpoint::OfPixels(screen.size), Batcher::Depth::Ignored);
    Guarded(overlay->Name(), [&] { overlay->Draw(batcher); });
  }
  fill::EndFrame(screen.size);
}

const gl::Target& Offscreen() {
  gl::RequireContext();
  gl::Target& target = gl::PerContext<OffscreenFrame>();
  target.Resize(Screen::Size());
  return target;
}

}  // namespace

void AdoptGlContext() { gl::AdoptContext(); }

void ReleaseGlContext() { gl::ReleaseContext(); }

void DrawFrameToWindow(IVec2 windowSize) {
  const gl::Target window{.size = windowSize};
  if (windowSize == Screen::Size()) return DrawFrame(window, LiveSmoothing());
  const gl::Target& picture = Offscreen();
  DrawFrame(picture, LiveSmoothing());
  window.Clear(Color::Black());
  // An 800 by 600 picture in a 1000 by 700 window lands at (100, 50).
  picture.CopyTo(window, picture.size, (windowSize - picture.size) / 2);
}

void DrawFrameOffscreen() {
  const gl::Target& target = Offscreen();
  DrawFrame(target, LiveSmoothing());
  glFinish();
}

PixelBuffer TakeScreenshot() {
  DrawFrame(Offscreen(), Smoothing::Multisampled);
  return ReadOffscreenFrame();
}

PixelBuffer ReadOffscreenFrame() { return Offscreen().Read(); }

}  // namespace nuvo
