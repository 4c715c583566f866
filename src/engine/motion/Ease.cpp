/*
 * Turns linear progress into eased progress, building the Out and InOut curves from their family's
 * In curve.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace nuvo {
namespace {

/// In the order of Ease. The Out and InOut forms are mirrored from these.
constexpr float (*kEaseIns[])(const float&) = {
    glm::quadraticEaseIn,   glm::cubicEaseIn,    glm::quarticEaseIn, glm::quinticEaseIn, glm::sineEaseIn,
    glm::exponentialEaseIn, glm::circularEaseIn, glm::backEaseIn,    glm::elasticEaseIn, glm::bounceEaseIn,
};

// The cosine's swing dies away with (1 - t)^3, so the curve passes 1 and comes back before it
// settles.
float Spring(float t) { return 1 - std::cos(t * 4.5f * glm::pi<float>()) * std::pow(1 - t, 3.f); }

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Step) return 0;
  if (ease == Ease::Spring) return Spring(t);
  if (ease < Ease::InQuad || ease > Ease::InOutBounce) return t;
  // InOutCubic is 5 places after InQuad: 5 / 3 = 1 picks cubic and 5 % 3 = 2 the InOut form. At t
  // = 0.75 that gives 1 - 0.125 / 2 = 0.9375.
  const int index = int(ease) - int(Ease::InQuad);
  const auto in = kEaseIns[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace nuvo
