#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Pixels.h"
#include "minigames/beauty/paint/MakeupStepData.h"
#include "minigames/beauty/paint/ShownRows.h"

namespace nuvo {

class Material;
class Node;

/// One kind of paint, which can be cleared without disturbing the others.
struct NuvoMakeupCanvasLayer {
  int LayerId = 0;
  /// One for each pixel of the painted texture, with straight alpha.
  std::vector<Color32> LayerPixels;
  /// Outside this it is transparent black.
  PixelRect painted;
};

/// Paints strokes into a material's texture. It puts a working copy in the texture's place, which shows its layers,
/// higher ids on top, over the pixels that the texture had. The paint stays on the material when the kit is gone.
///
/// A stroke costs what its dabs cover, however large the texture. A blank kit ignores everything.
class NuvoMakeupPaintKit {
 public:
  NuvoMakeupPaintKit() = default;
  /// Paints the node's renderer. Warns and stays blank if there is no such texture; no property means "_MainTex".
  explicit NuvoMakeupPaintKit(Ref<Node> target, std::string_view textureProperty = {});
  NuvoMakeupPaintKit(const NuvoMakeupPaintKit&) = delete;
  NuvoMakeupPaintKit& operator=(const NuvoMakeupPaintKit&) = delete;

  Ref<Node> Target;
  /// Its user's own note.
  MakeupStepType CurrentStepType = MakeupStepType::None;
  std::optional<NuvoMakeupBrush> CurrentBrush;
  std::optional<NuvoMakeupMask> CurrentPaintMask;
  std::optional<NuvoMakeupPattern> CurrentPattern;
  bool IsEraseMode = false;

  /// Starts afresh on what the material shows now.
  void Init(const std::shared_ptr<Material>& material, std::string_view textureProperty = {});
  /// The working copy, with premultiplied alpha; null while the kit is blank.
  const std::shared_ptr<Texture>& TargetTexture() const { return mTargetTexture_; }
  /// What the working copy was made from.
  std::shared_ptr<Texture> SourceTexture() const { return source_.lock(); }
  /// What the material's slot holds now: another kit may have put its own copy there.
  std::shared_ptr<Texture> ShownTexture() const;
  /// Puts the working copy back into the material's slot.
  void Reinstate();

  /// Makes the layer if there is none of that id.
  void SetCurrentCanvasLayer(int layerId);
  const NuvoMakeupCanvasLayer* CurrentCanvasLayer() const { return currentLayer_; }
  /// Lets go of the brush, the paint area and the pattern.
  void DropTools();
  bool CanPaint() const { return currentLayer_ && CurrentBrush && CurrentPaintMask && CurrentPattern; }

  /// The next point of a stroke, as a texture coordinate. Only a short move is filled with dabs. Without `save` the
  /// pixels change, but reach the screen only with the next point that is saved.
  void Paint(float u, float v, bool save = true);
  void Paint(Vec2 uv) { Paint(uv.x, uv.y); }
  /// The next point starts a new stroke.
  void PaintEnd() { mLastPaintPos_.reset(); }

  void ResetCurrentLayer();
  /// Clears every layer; the current one stays current.
  void Reset();

 private:
  IVec2 Size() const;
  /// Answers the area that it touched.
  PixelRect PaintTap(Vec2 corner);
  /// Answers the area that held paint.
  PixelRect Clear(NuvoMakeupCanvasLayer& layer);
  void UpdateTargetPixels(PixelRect area);
  void PaintPost();

  std::shared_ptr<Material> mTargetMaterial_;
  std::string mTargetMaterialProperty_;
  std::shared_ptr<Texture> mTargetTexture_;
  std::weak_ptr<Texture> source_;
  std::vector<Color32> mTargetOriginPixels_;
  /// The top one first.
  std::map<int, NuvoMakeupCanvasLayer, std::greater<>> mCanvasLayers_;
  NuvoMakeupCanvasLayer* currentLayer_ = nullptr;
  /// In pixels; set while a stroke is under way.
  std::optional<Vec2> mLastPaintPos_;
  PixelRect unsaved_;
  /// Kept to spare an allocation for each update.
  ShownRows shown_;
};

}  // namespace nuvo
