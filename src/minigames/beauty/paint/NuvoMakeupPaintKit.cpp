/*
 * Keeps paint in layers and composes them into a working copy of a material's texture. Init makes
 * the copy, SetCurrentCanvasLayer chooses a layer, and Paint then needs a brush, a paint area and
 * a pattern as well. Each stroke or reset changes layer pixels first, then recomposes the touched
 * rectangle from the original pixels, and finally marks it as changed on the texture. Rectangles
 * gather in `unsaved_` until PaintPost reports them.
 */
#include "minigames/beauty/paint/NuvoMakeupPaintKit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "minigames/beauty/paint/Dab.h"

namespace nuvo {

NuvoMakeupPaintKit::NuvoMakeupPaintKit(Ref<Node> target, std::string_view textureProperty) {
  const Ref<MeshRenderer> renderer = target ? target->Get<MeshRenderer>() : nullptr;
  if (!renderer || !renderer->SharedMaterial()) {
    Log::Warning("NuvoMakeupPaintKit->Constructor: target material not found in object !");
    return;
  }
  Target = target;
  Init(renderer->OwnMaterial(), textureProperty);
}

void NuvoMakeupPaintKit::Init(const std::shared_ptr<Material>& material, std::string_view textureProperty) {
  const std::string_view property = textureProperty.empty() ? "_MainTex" : textureProperty;
  mTargetMaterial_ = material;
  mTargetMaterialProperty_ = property;
  mTargetTexture_ = nullptr;
  // Everything is emptied before the checks below, so that a failed Init leaves a blank kit.
  // `currentLayer_` points into the map of layers and must not outlive its contents.
  source_.reset();
  mTargetOriginPixels_.clear();
  mCanvasLayers_.clear();
  currentLayer_ = nullptr;
  unsaved_ = {};
  DropTools();
  IsEraseMode = false;

  if (!material || !material->HasProperty(property))
    return Log::Warning("NuvoMakeupPaintKit->InitTarget: target material or property not found !");
  const std::shared_ptr<Texture> source = material->GetTexture(property);
  if (!source) return Log::Warning("NuvoMakeupPaintKit->InitTarget: target texture not found !");
  source_ = source;

  // Compositing weights each colour by its alpha, so what it makes over a clear texture is premultiplied.
  const auto pixels = source->Pixels();
  PixelBuffer copy{source->Width(), source->Height(), {pixels.begin(), pixels.end()}};
  if (source->Alpha() == AlphaMode::Straight) Premultiply(copy);
  // Copied before the move below takes the pixels out of `copy`.
  mTargetOriginPixels_ = copy.pixels;
  mTargetTexture_ = Texture::Create(std::move(copy), AlphaMode::Premultiplied);
  mTargetTexture_->repeats = source->repeats;
  material->SetTexture(property, mTargetTexture_);
}

std::shared_ptr<Texture> NuvoMakeupPaintKit::ShownTexture() const {
  return mTargetTexture_ ? mTargetMaterial_->GetTexture(mTargetMaterialProperty_) : nullptr;
}

void NuvoMakeupPaintKit::Reinstate() {
  if (mTargetTexture_) mTargetMaterial_->SetTexture(mTargetMaterialProperty_, mTargetTexture_);
}

void NuvoMakeupPaintKit::SetCurrentCanvasLayer(int layerId) {
  if (!mTargetTexture_) return;
  // A map's elements stay in place when others are added, so this pointer lasts until Init clears
  // the map.
  currentLayer_ = &mCanvasLayers_[layerId];
  currentLayer_->LayerId = layerId;
  // Fills a new layer with transparent black; one that exists has this size already and keeps its
  // paint.
  currentLayer_->LayerPixels.resize(mTargetOriginPixels_.size(), Color32{0, 0, 0, 0});
}

void NuvoMakeupPaintKit::DropTools() {
  CurrentBrush.reset();
  CurrentPaintMask.reset();
  CurrentPattern.reset();
}

void NuvoMakeupPaintKit::Paint(float u, float v, bool save) {
  if (!CanPaint()) return PaintEnd();
  const IVec2 size = Size();
  // The first point of a stroke is its own predecessor, so the move is zero and only the final dab
  // is made.
  const Vec2 point = Vec2(u, v) * Vec2(size), last = mLastPaintPos_.value_or(point), move = point - last;
  const float half = CurrentBrush->Size() / 2;

  PixelRect touched;
  // Half the squared length of the move, not the length. On a canvas of 1024 by 1024 the limit is
  // 256: a move of 20 pixels gives 200 and is filled, one of 23 gives 264.5 and leaves a gap.
  const float reach = (move.x * move.x + move.y * move.y) / 2;
  if (reach < float(size.x / 4) && reach < float(size.y / 4)) {
    const int steps = int(std::ceil(reach / CurrentBrush->PointMaxSpacing()));
    // Both ends are left out: the last call painted the start, and the tap below paints the end. A
    // reach of 200 with a spacing of 10 makes 20 steps and so 19 dabs here.
    for (int k = 1; k < steps; ++k) touched = Union(touched, PaintTap(last - half + float(k) * move / float(steps)));
  }
  touched = Union(touched, PaintTap(point - half));
  UpdateTargetPixels(touched);
  if (save) PaintPost();
  mLastPaintPos_ = point;
}

void NuvoMakeupPaintKit::ResetCurrentLayer() {
  if (!currentLayer_) return;
  UpdateTargetPixels(Clear(*currentLayer_));
  PaintPost();
}

void NuvoMakeupPaintKit::Reset() {
  if (!mTargetTexture_) return;
  PixelRect cleared;
  // All layers are cleared before one update, so that areas they share are composed once.
  for (auto& [id, layer] : mCanvasLayers_) cleared = Union(cleared, Clear(layer));
  UpdateTargetPixels(cleared);
  PaintPost();
}

IVec2 NuvoMakeupPaintKit::Size() const { return {mTargetTexture_->Width(), mTargetTexture_->Height()}; }

PixelRect NuvoMakeupPaintKit::PaintTap(Vec2 corner) {
  Dab dab(corner, Size(), *CurrentBrush, *CurrentPaintMask, *CurrentPattern);
  // Erasing only lowers alpha, so `painted` still encloses all the paint and need not change.
  if (IsEraseMode) {
    dab.Erase(currentLayer_->LayerPixels);
  } else {
    dab.Paint(currentLayer_->LayerPixels);
    currentLayer_->painted = Union(currentLayer_->painted, dab.Area());
  }
  return dab.Area();
}

PixelRect NuvoMakeupPaintKit::Clear(NuvoMakeupCanvasLayer& layer) {
  // Emptying `painted` restores the layer's rule that nothing outside it holds paint, and makes a
  // second Clear do nothing.
  const PixelRect area = std::exchange(layer.painted, {});
  for (int y = area.y; y < area.y + area.height; ++y)
    std::memset(static_cast<void*>(&layer.LayerPixels[size_t(y) * Size().x + area.x]), 0, area.width * sizeof(Color32));
  return area;
}

void NuvoMakeupPaintKit::UpdateTargetPixels(PixelRect area) {
  if (area.Empty()) return;
  shown_.Start(mTargetTexture_->EditPixels(), mTargetOriginPixels_.data(), Size().x);
  // The top layer must come first, as each takes its alpha out of what is left of 255. With alphas
  // of 200 and then 100, the weights are 200 and 55, and the original pixels get 0.
  for (const auto& [id, layer] : mCanvasLayers_)
    shown_.Add(layer.LayerPixels.data(), layer.painted.y, layer.painted.y + layer.painted.height);
  shown_.Show(area);
  unsaved_ = Union(unsaved_, area);
}

void NuvoMakeupPaintKit::PaintPost() {
  if (!unsaved_.Empty()) mTargetTexture_->MarkChanged(std::exchange(unsaved_, {}));
}

}  // namespace nuvo
