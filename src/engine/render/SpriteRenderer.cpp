/*
 * Draws a sprite as a rectangle offset by its pivot; the bounds and the drawing share DrawnSize
 * and, where the viewpoint is known, DrawnMatrix.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Batcher.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NUVO_COMPONENT(SpriteRenderer, sprite, color, size, pivot, facesCamera, additive);

Vec2 SpriteRenderer::DrawnSize() const {
  constexpr float kCanvasUnitsPerUnit = 100;
  if (!sprite || (size.x != 0 && size.y != 0)) return size;
  const Vec2 native = sprite->Size();
  // One factor scales both sides, which keeps the proportions: a native 200 by 100 with size (4,
  // 0) gives 4 / 200 = 0.02, so 4 by 2.
  return native * (size.x != 0 ? size.x / native.x : size.y != 0 ? size.y / native.y : 1 / kCanvasUnitsPerUnit);
}

Bounds SpriteRenderer::WorldBounds() {
  if (!sprite) return {};
  Bounds local{Vec3(-pivot * DrawnSize(), 0), Vec3((1.f - pivot) * DrawnSize(), 0)};
  if (facesCamera) {
    // No camera is known here, so the box must hold the picture however it is turned about the
    // pivot: it reaches as far each way as the farthest corner.
    const Vec3 reach(glm::length(glm::max(glm::abs(local.min), glm::abs(local.max))));
    local = {-reach, reach};
  }
  return local.Transformed(GetNode().WorldMatrix());
}

Bounds SpriteRenderer::WorldBoundsFrom(const Viewpoint& view) {
  if (!sprite || !facesCamera) return WorldBounds();
  return Bounds{Vec3(-pivot * DrawnSize(), 0), Vec3((1.f - pivot) * DrawnSize(), 0)}.Transformed(DrawnMatrix(view));
}

Mat4 SpriteRenderer::DrawnMatrix(const Viewpoint& view) const {
  Mat4 toWorld = GetNode().WorldMatrix();
  if (facesCamera) {
    // The lengths of the old axes carry the node's scale over, and the last column keeps its
    // position.
    toWorld[0] = Vec4(view.right * glm::length(toWorld[0]), 0);
    toWorld[1] = Vec4(view.up * glm::length(toWorld[1]), 0);
  }
  return toWorld;
}

void SpriteRenderer::Draw(Batcher& batcher) {
  if (!sprite) return;
  batcher.DrawRect({sprite->texture.get(), color, additive}, DrawnMatrix(batcher.GetViewpoint()), -pivot * DrawnSize(),
                   (1.f - pivot) * DrawnSize());
}

}  // namespace nuvo
