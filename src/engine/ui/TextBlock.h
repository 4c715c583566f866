#pragma once

#include <memory>
#include <optional>

#include "engine/render/Pixels.h"
#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"

struct _PangoLayout;

namespace nuvo {

/// Text broken into lines, in canvas units. The fonts are first touched when one of these is made.
class TextBlock {
 public:
  /// Premultiplied, and both of one size.
  struct Pictures {
    PixelBuffer letters, outline;
    /// What they cover, from the block's top left corner, y up.
    Rect area;
  };

  TextBlock(const StyledText& text, TextAlign align, float lineSpacing);

  /// Without a width, lines end only where the text says so.
  void Arrange(float size, std::optional<float> width, bool breakWords = true);
  Vec2 Size() const;
  /// The outline is white, and empty for a width of 0.
  Pictures Paint(float pixelsPerUnit, Color color, float outline) const;

 private:
  std::unique_ptr<_PangoLayout, void (*)(void*)> layout_;
  float lineSpacing_, size_ = 1;
};

}  // namespace nuvo
