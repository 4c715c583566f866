#pragma once

#include <memory>
#include <optional>
#include <span>

#include "data/items/AssetCategoryType.h"
#include "engine/core/Math.h"
#include "minigames/beauty/paint/MakeupStepData.h"

namespace nuvo {

class GameMakeupController;
class NuvoMakeupPaintKit;
class Texture;

/// The face that this visit's set-up prepared: the kit that the cleanser and mask paint, and the kit of blemishes.
/// The tools reach both only through here, so that before the set-up and after the visit they touch nothing, whatever
/// face the makeup controller holds by then (the main girl's, with her makeup).
class SpaFace {
 public:
  /// A visit begins or ends: whatever was set up before is no longer this visit's.
  void Forget();
  void SetUp(const GameMakeupController& controller);

  /// Null unless this visit's kit is still the controller's.
  NuvoMakeupPaintKit* FaceKit(const GameMakeupController& controller) const;
  NuvoMakeupPaintKit* MainKit(const GameMakeupController& controller) const;
  /// The texture coordinate under that pixel, seen from the main camera; none before the set-up.
  std::optional<Vec2> UvAt(const GameMakeupController& controller, Vec2 screenPoint, float maxDistance = -1) const;
  /// Takes the cleanser and mask paint off, and lets the step's textures go, if the face is this visit's.
  void CleanPaintData(GameMakeupController& controller) const;

 private:
  std::weak_ptr<NuvoMakeupPaintKit> face_, main_;
};

/// A blemish that lies over the whole face, in a layer of the main kit.
struct SpaBlemish {
  AssetCategoryType category;
  MakeupStepType layer;
  const char* texture;
};

namespace SpaBlemishes {

/// Null for a category that has no such layer.
const SpaBlemish* Of(AssetCategoryType category);
/// In the order in which the set-up paints them.
std::span<const SpaBlemish> All();
/// The side of one dab that covers the whole texture, however narrow the window.
float WholeFaceDab(IVec2 textureSize, int screenWidth);
/// Paints the picture over the whole face in that layer, or erases it there, in one dab of that brush.
void FillWith(NuvoMakeupPaintKit& kit, MakeupStepType layer, const std::shared_ptr<Texture>& brush,
              const std::shared_ptr<Texture>& picture, bool erase);
/// The same with the blemish's own picture.
void Fill(NuvoMakeupPaintKit& kit, const SpaBlemish& blemish, bool erase);

}  // namespace SpaBlemishes
}  // namespace nuvo
