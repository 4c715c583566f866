/*
 * Casts a ray from the main camera through a screen point onto the mesh collider, and passes the
 * texture coordinate it hits to the paint kit as a point of the stroke. Attach has to come first,
 * since it makes the collider and the kit; SetStep then fills the kit's tools. Without a kit or a
 * collider, PaintAt paints nothing and answers false.
 */
#include "minigames/beauty/paint/PaintSurface.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace nuvo {

void PaintSurface::Attach(Node& node, std::shared_ptr<Mesh> shape, Vec3 localPosition,
                          std::string_view textureProperty) {
  target = &node;
  const Vec3 euler = node.LocalEuler();
  node.SetLocalEuler({euler.x, 0, euler.z});
  node.SetLocalPosition(localPosition);
  collider = node.Add<MeshCollider>();
  collider->mesh = std::move(shape);
  kit = std::make_shared<NuvoMakeupPaintKit>(target, textureProperty);
  step.emplace();
}

void PaintSurface::RemoveCollider() {
  if (!collider) return;
  collider->mesh = nullptr;
  collider->DestroyComponent();
  // From here on UvAt finds nothing, and a second call returns at once.
  collider = nullptr;
}

void PaintSurface::SetStep(const MakeupStepData& data) {
  step = data;
  if (!kit) return;
  kit->SetCurrentCanvasLayer(data.layerId);
  NuvoMakeupBrush& brush = kit->CurrentBrush.emplace(data.brushMask);
  // Replaces the half-width size from the brush's constructor: a 100-pixel-wide shape gives 101 /
  // 8 = 12, and SetSize raises a result of 0 to 1.
  brush.SetSize((brush.mMaskWidth + 1) / 8);
  kit->CurrentPaintMask.emplace(data.canvasMask);
  kit->CurrentPattern.emplace(data.patternMask, data.patternFillMode);
}

void PaintSurface::SetBrushSize(float size) {
  if (kit && kit->CurrentBrush) kit->CurrentBrush->SetSize(size);
}

std::optional<Vec2> PaintSurface::UvAt(Vec2 screenPoint) const {
  const Camera* camera = Camera::Main();
  if (!camera || !collider) return {};
  const auto hit = collider->Raycast(camera->ScreenPointToRay(screenPoint));
  return hit ? std::optional(hit->uv) : std::nullopt;
}

bool PaintSurface::PaintAt(Vec2 screenPoint) {
  const auto uv = UvAt(screenPoint);
  if (!uv || !kit || !kit->CanPaint()) {
    PaintEnd();
    return false;
  }
  kit->Paint(*uv);
  return true;
}

void PaintSurface::PaintEnd() {
  if (kit) kit->PaintEnd();
}

}  // namespace nuvo
