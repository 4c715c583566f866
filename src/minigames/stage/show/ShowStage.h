#pragma once

#include "engine/core/Math.h"

namespace nuvo {

/// Where the couple stands on the stage, each in the middle of its own root.
inline const Vec3 kShowGirlPlace{-0.42f, 0, 0}, kShowBoyPlace{0.42f, 0, 0};
/// Where the show's camera first stands; the couple turns to it as they arrive, and a replay turns them the same way.
inline const Vec3 kShowOpeningCamera{0, 2.23f, 7};

/// The turn of a doll standing at that place on the stage towards the opening camera.
inline Quat ShowFacingTurn(Vec3 place) { return LookRotation((kShowOpeningCamera - place) * Vec3(1, 0, 1)); }

}  // namespace nuvo
