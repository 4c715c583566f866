#pragma once

#include <memory>

#include "data/items/AssetCategoryType.h"
#include "minigames/beauty/paint/MakeupStepData.h"

namespace nuvo {

class NuvoMakeupPaintKit;
class Texture;

/// How each spa tool paints or erases: its layer, its brush and its paint area. The same for every girl.
namespace SpaSteps {

/// The cleanser and the mask paint their layer of the face kit; the pimple tools, the eye-bag tool and the concealer
/// erase theirs from the kit of blemishes. False, and the kit untouched, for any other category.
bool SetUpTool(NuvoMakeupPaintKit& kit, AssetCategoryType tool, const std::shared_ptr<Texture>& brushMask,
               const std::shared_ptr<Texture>& canvasMask);
/// The nozzle rinses the cleanser's or the mask's layer off the face kit.
bool SetUpRinse(NuvoMakeupPaintKit& kit, AssetCategoryType category, const std::shared_ptr<Texture>& eraseMask,
                const std::shared_ptr<Texture>& area);
/// The squared distance in texture coordinates within which a tool passes one of its points.
float Reach(AssetCategoryType tool);

/// The seven pimples of one layer, each a stroke of its own.
void PaintPimples(NuvoMakeupPaintKit& kit, MakeupStepType layer, const std::shared_ptr<Texture>& picture);

}  // namespace SpaSteps
}  // namespace nuvo
