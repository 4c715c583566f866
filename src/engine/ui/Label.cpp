#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/TextBlock.h"

namespace nuvo {
namespace {

/// Keeps the result for the last key.
template <class Value, class... Key>
class Memo {
 public:
  template <class Make>
  const Value& Get(const Key&... key, Make make) {
    if (key_ != std::tie(key...)) {
      value_ = make();
      key_.emplace(key...);
    }
    return value_;
  }

 private:
  std::optional<std::tuple<Key...>> key_;
  Value value_{};
};

struct Painted {
  std::shared_ptr<Texture> letters, outline;
  /// From the point of the rectangle that the text is aligned to.
  Rect area;
};

/// What, besides the text, decides how it is broken into lines.
struct Setting {
  explicit Setting(const Label& label)
      : markup(label.markup),
        wrap(label.wrap),
        align(label.align),
        verticalAlign(label.verticalAlign),
        size(label.size),
        smallest(label.shrinkToFit ? std::min(label.minSize, label.size) : label.size),
        lineSpacing(label.lineSpacing) {}
  bool operator==(const Setting&) const = default;

  bool markup, wrap;
  TextAlign align;
  VerticalAlign verticalAlign;
  float size, smallest, lineSpacing;
};

TextBlock BlockOf(const Label& label) {
  return {label.markup ? ParseMarkup(label.text) : StyledText{label.text}, label.align, label.lineSpacing};
}

Vec2 Measure(const Label& label, std::optional<float> width) {
  if (label.text.empty()) return Vec2(0);
  TextBlock block = BlockOf(label);
  block.Arrange(label.size, width);
  return glm::ceil(block.Size());
}

void Fit(TextBlock& block, const Setting& setting, Vec2 room) {
  const std::optional<float> width = setting.wrap ? std::optional(room.x) : std::nullopt;
  // Whole sizes only, as each size is a font to load.
  for (float size = setting.size; size > setting.smallest; size = std::floor(size * 0.94f)) {
    block.Arrange(size, width, false);
    if (glm::all(glm::lessThanEqual(block.Size(), room + 0.5f))) return;
  }
  block.Arrange(setting.smallest, width);
}

/// (0, 1) for the top left.
Vec2 AnchorOf(const Label& label) { return {float(label.align) / 2, 1 - float(label.verticalAlign) / 2}; }

/// The pixel at which a point of a node shows.
Vec2 PixelOf(const Viewpoint& view, const Mat4& toWorld, Vec2 point) {
  const Vec4 clip = view.worldToClip * (toWorld * Vec4(point, 0, 1));
  return (Vec2(clip) / clip.w + 1.f) / 2.f * Vec2(view.size);
}

}  // namespace

struct Label::Cache {
  Memo<float, std::string, Setting> width;
  Memo<float, std::string, Setting, float> height;
  Memo<Painted, std::string, Setting, Vec2, float, Color, float> painted;
  /// Pixels of the picture to one of the screen, at the canvas's own scale. It only grows, so a pulse paints once.
  float magnification = 1;
};

Label::Label() : cache_(std::make_unique<Cache>()) { takesTouches = false; }

Label::~Label() = default;

std::string Label::PlainText() const { return markup ? ParseMarkup(text).text : text; }

float Label::PreferredWidth() {
  return cache_->width.Get(text, Setting(*this), [&] { return Measure(*this, {}).x; });
}

float Label::PreferredHeight() {
  const float width = GetNode().GetRect().Size().x;
  return cache_->height.Get(text, Setting(*this), width,
                            [&] { return Measure(*this, wrap ? std::optional(width) : std::nullopt).y; });
}

void Label::Draw(Batcher& batcher) {
  if (text.empty() || color.a <= 0) return;
  const Viewpoint& view = batcher.GetViewpoint();
  const Mat4& toWorld = GetNode().WorldMatrix();
  const Rect rect = GetNode().GetRect().LocalRect();
  const Vec2 anchor = rect.Min() + rect.Size() * AnchorOf(*this);
  constexpr float kRuler = 100;
  const Vec2 right = (PixelOf(view, toWorld, anchor + Vec2(kRuler, 0)) - PixelOf(view, toWorld, anchor)) / kRuler;
  while (cache_->magnification < 4 && glm::length(right) > 1.25f * cache_->magnification * Screen::PixelsPerUnit())
    cache_->magnification *= 2;
  const float scale = cache_->magnification * Screen::PixelsPerUnit();

  // Plain text is painted white and tinted, so that a change of colour costs nothing.
  const bool hasColors = markup && text.find("<color") != text.npos;
  const Color base = hasColors ? color.WithAlpha(1) : Color::White();
  const Setting setting(*this);
  const Painted& painted = cache_->painted.Get(text, setting, rect.Size(), scale, base, outline, [&] {
    TextBlock block = BlockOf(*this);
    Fit(block, setting, rect.Size());
    auto [letters, rim, area] = block.Paint(scale, base, outline);
    const Vec2 corner = area.Min() + block.Size() * (Vec2(0, 1) - AnchorOf(*this));
    return Painted{Texture::Create(std::move(letters), AlphaMode::Premultiplied),
                   outline > 0 ? Texture::Create(std::move(rim), AlphaMode::Premultiplied) : nullptr,
                   Rect::Between(corner, corner + area.Size())};
  });

  Vec2 min = anchor + painted.area.Min();
  // Upright text at its painted scale is moved onto whole pixels, where it stays sharp.
  if (glm::distance(right, Vec2(scale, 0)) < 1e-3f) {
    const Vec2 pixel = PixelOf(view, toWorld, min);
    min += (glm::round(pixel) - pixel) / scale;
  }
  const Vec2 max = min + painted.area.Size();
  if (painted.outline)
    batcher.DrawRect({painted.outline.get(), outlineColor.WithAlpha(outlineColor.a * color.a)}, toWorld, min, max);
  batcher.DrawRect({painted.letters.get(), hasColors ? Color::White().WithAlpha(color.a) : color}, toWorld, min, max);
}

NUVO_ENUM(TextAlign, Left, Center, Right)
NUVO_ENUM(VerticalAlign, Top, Middle, Bottom)
NUVO_COMPONENT(Label, text, markup, size, align, verticalAlign, wrap, shrinkToFit, minSize, lineSpacing, outline,
               outlineColor);

}  // namespace nuvo
