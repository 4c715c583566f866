#include "engine/ui/TextBlock.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <functional>

namespace nuvo {
namespace {

constexpr const char* kFace = "Comfortaa, WenQuanYi Micro Hei Bold";
/// In ems: from one line to the next, and what the face alone would make of that.
constexpr float kLineHeight = 1.25f, kFaceHeight = 1.115f;
/// The face is slender even in bold; a stroke of this share of the size makes it as plump as the art.
constexpr float kPlumpness = 0.022f;
/// The face stands high in its line; lowered by this share of the size, a caption looks centred on its button.
constexpr float kSink = 0.04f;
constexpr int kLargestPicture = 4096;

template <auto Free, class T>
auto Owned(T* object) {
  return std::unique_ptr<T, decltype(Free)>(object, Free);
}

/// Unhinted, so that text breaks and measures alike at every scale. Loaded fonts outlive the engine.
PangoContext* SharedContext() {
  static PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const auto options = Owned<cairo_font_options_destroy>(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(made, options.get());
    pango_context_set_round_glyph_positions(made, false);
    return made;
  }();
  return context;
}

Rect ToUnits(const PangoRectangle& box) {
  constexpr float kScale = PANGO_SCALE;
  return {float(box.x) / kScale, float(box.y) / kScale, float(box.width) / kScale, float(box.height) / kScale};
}

PixelBuffer PaintPicture(IVec2 size, const std::function<void(cairo_t*)>& paint) {
  const auto surface = Owned<cairo_surface_destroy>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y));
  paint(Owned<cairo_destroy>(cairo_create(surface.get())).get());
  cairo_surface_flush(surface.get());
  const auto* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
  PixelBuffer picture{size.x, size.y, std::vector<Color32>(size_t(size.x) * size.y)};
  if (argb)
    std::transform(argb, argb + picture.pixels.size(), picture.pixels.begin(), [](uint32_t pixel) {
      return Color32{uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel), uint8_t(pixel >> 24)};
    });
  return picture;
}

/// The fallback face is emboldened already, and its dense characters would clog.
bool WantsPlumping(const PangoItem& item) {
  constexpr GUnicodeScript kDense[] = {G_UNICODE_SCRIPT_HAN, G_UNICODE_SCRIPT_HIRAGANA, G_UNICODE_SCRIPT_KATAKANA,
                                       G_UNICODE_SCRIPT_HANGUL};
  return !std::ranges::count(kDense, GUnicodeScript(item.analysis.script));
}

/// Fills the letters and strokes their edges. Without an outline they take the markup's colours.
void PaintLetters(cairo_t* cairo, PangoLayout* layout, Color color, float plumping, float outline) {
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  const auto runs = Owned<pango_layout_iter_free>(pango_layout_get_iter(layout));
  do {
    const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs.get());
    if (!run) continue;
    cairo_set_line_width(cairo, (WantsPlumping(*run->item) ? plumping : 0) + 2 * outline);
    cairo_set_source_rgb(cairo, color.r, color.g, color.b);
    for (const GSList* item = run->item->analysis.extra_attrs; item && outline == 0; item = item->next) {
      if (const PangoAttrColor* given = pango_attribute_as_color(static_cast<PangoAttribute*>(item->data)))
        cairo_set_source_rgb(cairo, given->color.red / 65535., given->color.green / 65535., given->color.blue / 65535.);
    }
    PangoRectangle box;
    pango_layout_iter_get_run_extents(runs.get(), nullptr, &box);
    cairo_save(cairo);
    cairo_translate(cairo, pango_units_to_double(box.x),
                    pango_units_to_double(pango_layout_iter_get_baseline(runs.get())));
    cairo_move_to(cairo, 0, 0);
    pango_cairo_glyph_string_path(cairo, run->item->analysis.font, run->glyphs);
    cairo_fill_preserve(cairo);
    cairo_stroke(cairo);
    cairo_restore(cairo);
  } while (pango_layout_iter_next_run(runs.get()));
}

/// Korean, and Japanese for children, put spaces between words and should break only there. Without this they would
/// break between any two letters, as a run too long to be one word still does.
void KeepSpacedWordsWhole(std::string_view text, PangoAttrList* attributes) {
  constexpr size_t kLongestWordBytes = 30;
  if (text.find(' ') == text.npos) return;
  for (size_t begin = 0, end = 0; begin < text.size(); begin = end + 1) {
    end = std::min(text.find_first_of(" \n", begin), text.size());
    // Latin words keep their breaks at hyphens.
    if (end == begin || end - begin > kLongestWordBytes || uint8_t(text[begin] | text[end - 1]) < 0x80) continue;
    PangoAttribute* attribute = pango_attr_allow_breaks_new(false);
    attribute->start_index = guint(begin);
    attribute->end_index = guint(end);
    pango_attr_list_insert(attributes, attribute);
  }
}

}  // namespace

TextBlock::TextBlock(const StyledText& text, TextAlign align, float lineSpacing)
    : layout_(pango_layout_new(SharedContext()), g_object_unref), lineSpacing_(lineSpacing) {
  pango_layout_set_text(layout_.get(), Owned<g_free>(g_utf8_make_valid(text.text.c_str(), -1)).get(), -1);
  constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
  pango_layout_set_alignment(layout_.get(), kAlignments[int(align)]);

  const auto attributes = Owned<pango_attr_list_unref>(pango_attr_list_new());
  for (const StyledText::Span& span : text.colors) {
    const glm::u16vec4 channels(span.color.ToVec4() * 65535.f);
    PangoAttribute* attribute = pango_attr_foreground_new(channels.r, channels.g, channels.b);
    attribute->start_index = guint(span.begin);
    attribute->end_index = guint(span.end);
    pango_attr_list_change(attributes.get(), attribute);
  }
  KeepSpacedWordsWhole(pango_layout_get_text(layout_.get()), attributes.get());
  pango_layout_set_attributes(layout_.get(), attributes.get());
}

void TextBlock::Arrange(float size, std::optional<float> width, bool breakWords) {
  size_ = std::max(size, 1.f);
  const auto font = Owned<pango_font_description_free>(pango_font_description_from_string(kFace));
  pango_font_description_set_absolute_size(font.get(), size_ * PANGO_SCALE);
  pango_layout_set_font_description(layout_.get(), font.get());
  pango_layout_set_spacing(layout_.get(), pango_units_from_double(size_ * (kLineHeight * lineSpacing_ - kFaceHeight)));
  pango_layout_set_width(layout_.get(), width ? pango_units_from_double(std::max(*width, 1.f)) : -1);
  pango_layout_set_wrap(layout_.get(), breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
}

Vec2 TextBlock::Size() const {
  PangoRectangle box;
  pango_layout_get_extents(layout_.get(), nullptr, &box);
  return ToUnits(box).Size();
}

TextBlock::Pictures TextBlock::Paint(float pixelsPerUnit, Color color, float outline) const {
  PangoRectangle inkBox, lineBox;
  pango_layout_get_extents(layout_.get(), &inkBox, &lineBox);
  const Rect ink = ToUnits(inkBox);
  const Vec2 origin = ToUnits(lineBox).Min() - Vec2(0, size_ * kSink);
  const float stroke = size_ * kPlumpness, margin = outline + stroke + 1.5f / pixelsPerUnit;
  const Vec2 min = ink.Min() - margin, extent = ink.Size() + 2 * margin;
  const float scale = std::min(pixelsPerUnit, kLargestPicture / std::max(extent.x, extent.y));
  const IVec2 pixels = glm::min(IVec2(glm::ceil(extent * scale)), kLargestPicture);
  const Vec2 covered = Vec2(pixels) / scale;

  auto paint = [&](Color base, float rim) {
    return PaintPicture(pixels, [&](cairo_t* cairo) {
      // Upside down, since a texture's rows start at the bottom.
      cairo_scale(cairo, scale, -scale);
      cairo_translate(cairo, -min.x, -min.y - covered.y);
      PaintLetters(cairo, layout_.get(), base, stroke, rim);
    });
  };
  return {paint(color, 0), outline > 0 ? paint(Color::White(), outline) : PixelBuffer{},
          Rect{min.x - origin.x, origin.y - min.y - covered.y, covered.x, covered.y}};
}

}  // namespace nuvo
