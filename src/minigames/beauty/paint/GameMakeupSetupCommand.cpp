/*
 * Turns a chosen category and texture into a paint step. Execute looks the category up in a table,
 * loads the brush and the paint area named there, and gives the step to the surface of that row.
 * The brush size follows in a call of its own, because MakeupStepData has no field for it.
 */
#include "minigames/beauty/paint/GameMakeupSetupCommand.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "minigames/beauty/paint/GameMakeupController.h"

namespace nuvo {
namespace {

enum class Surface { Face, EyeArea, Nails };

// The table fills these fields by position, so their order must match its rows.
struct PaintStep {
  AssetCategoryType category;
  float brushSize;
  MakeupStepType type;
  int layerId;
  const char* paintArea;
  Surface surface;
};

// Lipstick and gloss share a layer, so that one replaces the other.
constexpr PaintStep kSteps[] = {
    {AssetCategoryType::Makeup_Eyeline, 65, MakeupStepType::EyeLine, 4, "Makeup/eyeline_mask", Surface::EyeArea},
    {AssetCategoryType::Makeup_EyeShadow, 65, MakeupStepType::EyeShadow, 3, "Makeup/eyeshadow_mask", Surface::EyeArea},
    {AssetCategoryType::Makeup_Lipstick, 50, MakeupStepType::LipStick, 1, "Makeup/lipstick_mask", Surface::Face},
    {AssetCategoryType::Makeup_Lipgloss, 50, MakeupStepType::LipGloss, 1, "Makeup/lipstick_mask", Surface::Face},
    {AssetCategoryType::Makeup_Cheek, 100, MakeupStepType::Cheek, 2, "Makeup/cheek_mask", Surface::Face},
    {AssetCategoryType::Nail_Polish, 65, MakeupStepType::Nail_Polish, 7, "Makeup/nail_polish_mask", Surface::Nails}};

}  // namespace

void GameMakeupSetupCommand::Execute() {
  // An unknown category yields the end of the table, which must not be read.
  const PaintStep* row = std::ranges::find(kSteps, *targetCategoryType, &PaintStep::category);
  if (row == std::end(kSteps)) return;

  const auto brush = Resources::Load<Texture>("brush/brush");
  // The fill mode keeps its default, CanvasArea, so the pattern is stretched over the whole
  // canvas. The layer comes from the table and not from the step type: LipStick has the value 4
  // but paints on layer 1. Higher layers lie on top, so eyeline on 4 covers eye shadow on 3.
  const MakeupStepData step{.stepType = row->type,
                            .layerId = row->layerId,
                            .brushMask = brush,
                            .eraseMask = brush,
                            .canvasMask = Resources::Load<Texture>(row->paintArea),
                            .patternMask = targetTexture.Share()};
  switch (row->surface) {
    case Surface::Face:
      makeupController->SetMakeupData(step);
      return makeupController->UpdateBrushSize(row->brushSize);
    case Surface::EyeArea:
      makeupController->SetMakeupEyeShadowData(step);
      return makeupController->UpdateEyeShadowBrushSize(row->brushSize);
    case Surface::Nails:
      makeupController->SetNailData(step);
      return makeupController->UpdateNailBrushSize(row->brushSize);
  }
}

}  // namespace nuvo
