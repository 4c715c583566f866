#pragma once

#include <cmath>
#include <utility>

#include "engine/core/Math.h"
#include "engine/motion/Clip.h"

namespace nuvo {

namespace GeomUtils {

/// Takes off whole turns until the angle is within -360..360. An infinite one gives 0.
inline float ClampDegrees(float angle) {
  if (std::isinf(angle)) return 0;
  const float rest = std::fmod(angle, 360.f);
  return rest == 0 && angle != 0 ? std::copysign(360.f, angle) : rest;
}

}  // namespace GeomUtils

struct TranslatedPosition {
  Vec3 position{0}, translation{0};

  Vec3 FinalPosition() const { return position + translation; }
};

class ICurve {
 public:
  virtual ~ICurve() = default;
  virtual float Get(float ratio) const = 0;
};

/// The first channel of a clip's track.
class EngineCurve : public ICurve {
 public:
  explicit EngineCurve(Clip::Track track) : track_(std::move(track)) {}
  float Get(float ratio) const override { return track_.Sample(ratio).x; }

 private:
  Clip::Track track_;
};

}  // namespace nuvo
