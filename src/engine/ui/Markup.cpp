/*
 * Splits marked text, in one pass, into plain text and the colour ranges over it. Ranges count
 * bytes of the text without its tags, so "a<color=red>b</color>" gives "ab" with red from 1 to 2.
 * A tag that is not understood stays in the text.
 */
#include "engine/ui/Markup.h"

#include <pango/pango.h>

namespace nuvo {
namespace {

std::optional<Color> ParseColor(std::string name) {
  std::erase(name, '"');
  if (const auto color = Color::Parse(name)) return color;
  PangoColor named;
  if (!pango_color_parse(&named, name.c_str())) return {};
  // Pango gives each channel 16 bits.
  return Color{named.red / 65535.f, named.green / 65535.f, named.blue / 65535.f};
}

}  // namespace

StyledText ParseMarkup(std::string_view marked) {
  constexpr std::string_view kColorTag = "color=";
  StyledText styled;
  // Indices of the colours not yet closed, the innermost last, which is the one that </color>
  // ends.
  std::vector<size_t> open;
  auto applyTag = [&](std::string_view tag) {
    if (tag.starts_with(kColorTag)) {
      const auto color = ParseColor(std::string(tag.substr(kColorTag.size())));
      if (!color) return false;
      open.push_back(styled.colors.size());
      styled.colors.push_back({styled.text.size(), std::string::npos, *color});
      return true;
    }
    if (tag == "/color" && !open.empty()) {
      styled.colors[open.back()].end = styled.text.size();
      open.pop_back();
      return true;
    }
    return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
  };
  for (size_t at = 0; at < marked.size(); ++at) {
    const size_t close = marked[at] == '<' ? marked.find('>', at) : marked.npos;
    if (close != marked.npos && applyTag(marked.substr(at + 1, close - at - 1))) {
      at = close;
    } else {
      styled.text += marked[at];
    }
  }
  // A colour that is never closed runs to the end.
  for (const size_t unclosed : open) styled.colors[unclosed].end = styled.text.size();
  return styled;
}

}  // namespace nuvo
