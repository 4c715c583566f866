#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Listed.h"

namespace nuvo {
class Batcher;
class Camera;
struct Viewpoint;

/// Something that cameras see, if it is enabled and its node's layer is in their mask.
///
/// A camera draws its opaque meshes, and then all that is blended: by `sortingOrder`, then by a material's "_Queue",
/// then from far to near.
class Renderer : public Listed<Renderer> {
 public:
  int sortingOrder = 0;

  /// The box around it in the world, as of now.
  virtual Bounds WorldBounds() = 0;
};

/// A renderer of flat pictures. Under a CameraOverlay, such as a canvas, that one draws it, in its own order.
class FlatRenderer : public Renderer {
 public:
  virtual void Draw(Batcher& batcher) = 0;
  /// The box around what it draws as `view` sees it, which a picture that turns to the camera knows better.
  virtual Bounds WorldBoundsFrom(const Viewpoint&) { return WorldBounds(); }
};

/// Something that a camera draws over its meshes and sprites with no depth test, such as a canvas.
class CameraOverlay : public Listed<CameraOverlay> {
 public:
  virtual bool IsDrawnBy(const Camera& camera) const = 0;
  /// Higher is drawn later. Below 0 it lies behind the camera's meshes and sprites.
  virtual int DrawOrder() const = 0;
  virtual void Draw(Batcher& batcher) = 0;
};

/// Something drawn on the screen after all cameras, such as a fade. Its world is the screen's pixels.
class ScreenOverlay : public Listed<ScreenOverlay> {
 public:
  virtual void Draw(Batcher& batcher) = 0;
};

}  // namespace nuvo
