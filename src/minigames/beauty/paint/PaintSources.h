#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

/// What a dab is made of. Each copies its pixels, row by row from v = 0, so its texture may go afterwards.
namespace nuvo {

class Texture;

/// A texture's alpha. As a paint area it only gates: any alpha but 0 lets all paint through.
class NuvoMakeupMask {
 public:
  /// Without a texture it is one open pixel.
  explicit NuvoMakeupMask(const std::shared_ptr<Texture>& texture = nullptr);

  int mMaskWidth = 1, mMaskHeight = 1;
  std::vector<uint8_t> mMaskAlphas{255};
};

/// A mask stretched over a square dab; its alpha is how much one dab adds or erases.
class NuvoMakeupBrush : public NuvoMakeupMask {
 public:
  /// Overlaid on the pattern, this leaves its colours all but unchanged.
  static constexpr Color32 kNeutralGrey{128, 128, 128, 255};

  /// Half as large as its shape.
  explicit NuvoMakeupBrush(const std::shared_ptr<Texture>& shape = nullptr);
  NuvoMakeupBrush(const std::shared_ptr<Texture>& shape, float size, Color32 color = kNeutralGrey);

  /// The side of a dab, in pixels of the painted texture; at least 1.
  float Size() const { return mSize_; }
  void SetSize(float size);
  /// Sets how closely the dabs between two points of a stroke follow each other.
  float PointMaxSpacing() const { return mMaxSpacing_; }

  /// The shape's alphas as they lie over a dab that is not clipped at its top or left: a row of the dab's side for
  /// each of its rows. Every such dab of a stroke reads the same, so they are sampled once. Empty for a huge dab.
  std::span<const uint8_t> WholeDabShape() const;

  Color32 MixColor = kNeutralGrey;

 private:
  float mSize_ = 1, mMaxSpacing_ = 1;
  mutable std::vector<uint8_t> wholeDabShape_;
};

/// The paint's colours. Its alpha is the most that the paint can reach, so soft edges belong here.
class NuvoMakeupPattern {
 public:
  /// Stretched over the whole painted texture, or over each dab.
  enum class FillMode { CanvasArea, BrushArea };
  BOOST_DESCRIBE_NESTED_ENUM(FillMode, CanvasArea, BrushArea)

  /// Without a texture it is opaque white.
  explicit NuvoMakeupPattern(const std::shared_ptr<Texture>& texture = nullptr, FillMode mode = FillMode::CanvasArea);

  int mMaskWidth = 1, mMaskHeight = 1;
  std::vector<Color32> PatternPixels{{255, 255, 255, 255}};
  FillMode PatternFillMode;
};

}  // namespace nuvo
