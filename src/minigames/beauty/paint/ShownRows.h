#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/beauty/paint/PaintRows.h"

namespace nuvo {

/// Composites a painted texture's rows from the layers that have paint in each. It keeps its lists from one use to the
/// next, so that showing a dab allocates nothing.
class ShownRows {
 public:
  /// Forgets the layers. `target` and `origin` have `width` pixels a row.
  void Start(std::span<Color32> target, const Color32* origin, int width) {
    target_ = target.data();
    origin_ = origin;
    width_ = size_t(width);
    layers_.clear();
  }
  /// The next layer down, with paint in rows `top` to `bottom`, not included.
  void Add(const Color32* pixels, int top, int bottom) {
    if (top < bottom) layers_.push_back({pixels, top, bottom});
    rows_.resize(layers_.size());
  }

  void Show(PixelRect area) {
    for (int y = area.y; y < area.y + area.height; ++y) PaintRows::Composite(Row(y, area.x), area.width);
  }

 private:
  struct Layer {
    const Color32* pixels;
    int top, bottom;
  };

  /// The row from pixel `x` of row `y` on; valid until the next call.
  PaintRows::ShownRow Row(int y, int x) {
    const size_t first = size_t(y) * width_ + size_t(x);
    size_t count = 0;
    for (const Layer& layer : layers_)
      if (y >= layer.top && y < layer.bottom) rows_[count++] = layer.pixels + first;
    return {target_ + first, std::span(rows_).first(count), origin_ + first};
  }

  Color32* target_ = nullptr;
  const Color32* origin_ = nullptr;
  size_t width_ = 0;
  std::vector<Layer> layers_;
  std::vector<const Color32*> rows_;
};

}  // namespace nuvo
