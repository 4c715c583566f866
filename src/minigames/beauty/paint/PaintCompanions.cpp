/*
 * Keeps a per-pixel tally of one kind of paint, and reports where a particle system's drops land
 * as one box. The tally changes only through its own methods, which keep the count of painted
 * pixels in line with the stored alphas.
 */
#include "minigames/beauty/paint/PaintCompanions.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NuvoMakeupPaintInfo::NuvoMakeupPaintInfo(int typeId, const std::shared_ptr<Texture>& mask,
                                         std::span<const Color32> originPixels)
    : mTypeId(typeId),
      mask(mask),
      mOriginPixels(originPixels.begin(), originPixels.end()),
      mPaintAlphas_(originPixels.size()) {}

int NuvoMakeupPaintInfo::UpdatePaintAlpha(int index, int delta, uint8_t max) {
  if (index < 0 || index >= std::ssize(mPaintAlphas_)) return 0;
  const int old = mPaintAlphas_[index], alpha = std::clamp<int>(old + delta, 0, max);
  // Only a crossing of zero counts: 0 to 40 adds one, 40 to 90 adds nothing, and 90 back to 0
  // takes one off.
  mPaintPixelCount_ += (alpha > 0) - (old > 0);
  return mPaintAlphas_[index] = alpha;
}

void NuvoMakeupPaintInfo::CleanPaintAlpha() {
  std::ranges::fill(mPaintAlphas_, 0);
  mPaintPixelCount_ = 0;
}

void NuvoMakeupShowerhead::OnCreate() {
  // The methods below use the ParticleSystem unchecked and so rely on this having added it. The
  // listener is looked up at each collision, so it may be set or replaced later.
  GetNode().GetOrAdd<ParticleSystem>()->onCollision = [self = Ref(this)](std::span<const Vec3> points) {
    if (!self || !self->OnShowerCollision) return;
    Bounds box;
    for (const Vec3 point : points) box.Add(point);
    self->OnShowerCollision(box);
  };
}

void NuvoMakeupShowerhead::ShowerStart() { Get<ParticleSystem>()->Play(); }

void NuvoMakeupShowerhead::ShowerEnd() { Get<ParticleSystem>()->Stop(); }

bool NuvoMakeupShowerhead::ShowerIsRunning() const { return Get<ParticleSystem>()->IsAlive(); }

NUVO_COMPONENT(NuvoMakeupShowerhead);

}  // namespace nuvo
