#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"
#include "minigames/beauty/paint/PaintSources.h"

/// Aids for paint tools that a kit itself does not need.
namespace nuvo {

/// A brush together with the pattern that it paints.
struct NuvoMakeupBrushInfo {
  NuvoMakeupBrush brush;
  NuvoMakeupPattern pattern;
};

/// Counts how much of a picture one kind of paint covers.
class NuvoMakeupPaintInfo {
 public:
  NuvoMakeupPaintInfo(int typeId, const std::shared_ptr<Texture>& mask, std::span<const Color32> originPixels);

  int mTypeId;
  NuvoMakeupMask mask;
  std::vector<Color32> mOriginPixels;

  /// Answers the pixel's new alpha, which stays within 0 and `max`; 0 for an index outside the picture.
  int UpdatePaintAlpha(int index, int delta, uint8_t max);
  bool IsPainted() const { return mPaintPixelCount_ > 0; }
  void CleanPaintAlpha();

 private:
  std::vector<uint8_t> mPaintAlphas_;
  int mPaintPixelCount_ = 0;
};

/// Beside a ParticleSystem: tells where its drops land.
class NuvoMakeupShowerhead : public Component {
 public:
  /// Hears the box around each frame's hits.
  std::function<void(const Bounds&)> OnShowerCollision;

  void ShowerStart();
  void ShowerEnd();
  bool ShowerIsRunning() const;

  void OnCreate() override;
};

}  // namespace nuvo
