#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace nuvo {

/// Text with its tags taken out.
struct StyledText {
  /// Byte offsets into the text. Of two that overlap, the later one wins.
  struct Span {
    size_t begin, end;
    Color color;
  };

  std::string text;
  std::vector<Span> colors;
};

/// Understands <color=...>, and drops <b> and <i>. Anything else, such as "<3", is text.
StyledText ParseMarkup(std::string_view marked);

}  // namespace nuvo
