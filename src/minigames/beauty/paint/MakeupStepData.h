#pragma once

#include <memory>
#include <string>

#include "minigames/beauty/paint/PaintSources.h"

namespace nuvo {

// clang-format off
/// A kind of paint step. The spa's names share the values, and it uses them as layer ids.
enum class MakeupStepType {
  None = 0, LipGloss, Cheek, EyeShadow, LipStick, EyeLine, EyeBrow, FacePainting, Foundation, Nail_Polish,
  Pimple = 1, Nosestrip, Mask, Steam, Pouch, Concealer, Cleanser, Perfume,
  Nozzle = 100, PimpleSwab
};
// clang-format on

/// The settings of one paint step.
struct MakeupStepData {
  MakeupStepType stepType = MakeupStepType::None;
  std::string stepName;
  int layerId = 0;
  /// The brush's shape, the eraser's (a kit erases with the brush), the paint area and the pattern.
  std::shared_ptr<Texture> brushMask, eraseMask, canvasMask, patternMask;
  NuvoMakeupPattern::FillMode patternFillMode = NuvoMakeupPattern::FillMode::CanvasArea;

  void UnloadTextures() { brushMask = eraseMask = canvasMask = patternMask = nullptr; }
};

}  // namespace nuvo
