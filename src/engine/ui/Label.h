#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace nuvo {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Text in the game's rounded face, in any of its languages. It is laid out only when it is drawn or measured, and
/// again only after a change. Unlike other graphics it takes no touches unless it is told to.
class Label : public Graphic, public Measurable {
 public:
  Label();
  ~Label() override;

  /// UTF-8. With `markup`, <color=#rrggbb> or <color=red> colours a part, up to </color>; <b> and <i> are dropped.
  std::string text;
  bool markup = true;
  /// The height of the letters' em, in canvas units.
  float size = 32;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  /// Takes smaller letters, down to `minSize`, until the text fits the rectangle with no word broken.
  bool shrinkToFit = true;
  float minSize = 12;
  float lineSpacing = 1;
  /// The width of a rim around the letters.
  float outline = 0;
  Color outlineColor = Color::White();

  void SetText(std::string value) { text = std::move(value); }
  /// Without its markup.
  std::string PlainText() const;

  /// At its full size and unwrapped, as of now.
  float PreferredWidth() override;
  /// At its full size and the rectangle's width.
  float PreferredHeight() override;

  void Draw(Batcher& batcher) override;

 private:
  struct Cache;
  std::unique_ptr<Cache> cache_;
};

}  // namespace nuvo
