#pragma once

#include "engine/core/Describe.h"

namespace nuvo {

// clang-format off
/// After Linear, each family comes as In, Out, InOut.
BOOST_DEFINE_ENUM_CLASS(Ease, Linear,
                        InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
                        InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo,
                        InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack,
                        InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce,
                        Spring, Step)
// clang-format on

/// How far along a motion is at time `t`; exactly 0 at 0 and 1 at 1, and beyond them in between for some curves.
float Eased(Ease ease, float t);

}  // namespace nuvo
