/*
 * Turns a spa category into paint kit settings, using one table for layer, brush, fill and reach.
 * Tools, the rinse and the pimple painter all go through Prepare, which replaces the kit's whole
 * brush state, so the kit works for whichever of them was set up last. Strokes belong to the
 * caller, except for the pimples, which are painted here.
 */
#include "minigames/beauty/spa/SpaSteps.h"

#include <algorithm>

#include "game/registry/GameData.h"
#include "minigames/beauty/paint/NuvoMakeupPaintKit.h"

namespace nuvo::SpaSteps {
namespace {

using enum AssetCategoryType;
using FillMode = NuvoMakeupPattern::FillMode;

struct Tool {
  AssetCategoryType category;
  MakeupStepType layer;
  bool erases;
  /// 0 for half the brush's own width.
  float brushSize;
  FillMode fill;
  float reach;
};

// Reach is compared as a square: 0.0036 means 0.06 in texture coordinates, and 0.0002 about 0.014,
// so the pimple tools must come much closer to a point than the cleanser.
constexpr Tool kTools[] = {{Spa_Cleanser, MakeupStepType::Cleanser, false, 0, FillMode::CanvasArea, 0.0036f},
                           {Spa_Mask, MakeupStepType::Mask, false, 0, FillMode::CanvasArea, 0.0036f},
                           {Spa_Pimple, MakeupStepType::Pimple, true, 32, FillMode::BrushArea, 0.0002f},
                           {Spa_PimpleSwab, MakeupStepType::PimpleSwab, true, 32, FillMode::BrushArea, 0.0002f},
                           {Spa_Pouch, MakeupStepType::Pouch, true, 32, FillMode::CanvasArea, 0.004f},
                           {Spa_Concealer, MakeupStepType::Concealer, true, 64, FillMode::CanvasArea, 0.004f}};

constexpr float kRinseBrush = 150, kPimpleBrush = 32;

const Tool* Find(AssetCategoryType category) {
  const Tool* tool = std::ranges::find(kTools, category, &Tool::category);
  return tool == std::end(kTools) ? nullptr : tool;
}

// Brush, mask and pattern are built anew, so no size or texture carries over from the tool before.
// A brushSize of 0 leaves the new brush at its default size. The area texture serves as both mask
// and pattern.
void Prepare(NuvoMakeupPaintKit& kit, MakeupStepType layer, bool erases, const std::shared_ptr<Texture>& brush,
             float brushSize, const std::shared_ptr<Texture>& area, FillMode fill) {
  kit.IsEraseMode = erases;
  kit.CurrentStepType = layer;
  kit.SetCurrentCanvasLayer(int(layer));
  NuvoMakeupBrush& shape = kit.CurrentBrush.emplace(brush);
  if (brushSize > 0) shape.SetSize(brushSize);
  kit.CurrentPaintMask.emplace(area);
  kit.CurrentPattern.emplace(area, fill);
}

}  // namespace

bool SetUpTool(NuvoMakeupPaintKit& kit, AssetCategoryType tool, const std::shared_ptr<Texture>& brushMask,
               const std::shared_ptr<Texture>& canvasMask) {
  const Tool* row = Find(tool);
  if (row) Prepare(kit, row->layer, row->erases, brushMask, row->brushSize, canvasMask, row->fill);
  return row;
}

bool SetUpRinse(NuvoMakeupPaintKit& kit, AssetCategoryType category, const std::shared_ptr<Texture>& eraseMask,
                const std::shared_ptr<Texture>& area) {
  // Both categories let through have a row in kTools, which is why the result of Find is used
  // without a null check.
  if (category != Spa_Cleanser && category != Spa_Mask) return false;
  Prepare(kit, Find(category)->layer, true, eraseMask, kRinseBrush, area, FillMode::CanvasArea);
  return true;
}

float Reach(AssetCategoryType tool) {
  const Tool* row = Find(tool);
  return row ? row->reach : 0;
}

void PaintPimples(NuvoMakeupPaintKit& kit, MakeupStepType layer, const std::shared_ptr<Texture>& picture) {
  // The picture is both brush and area. The kit is left in paint mode on this layer, so an erasing
  // tool has to be set up afterwards.
  Prepare(kit, layer, false, picture, kPimpleBrush, picture, FillMode::BrushArea);
  // A stroke apiece, so that no line joins two of them.
  for (const Vec2 pimple : GameData::mRandPimplePos) {
    kit.Paint(pimple);
    kit.PaintEnd();
  }
}

}  // namespace nuvo::SpaSteps
