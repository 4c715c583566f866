/*
 * Draws SVG text into straight-alpha bitmaps, halves them and encodes them as PNG. RasterizeSvg
 * renders with librsvg onto a cairo surface, whose colours are premultiplied, and Unpremultiply
 * converts that to the layout that Halve and EncodePng expect. The functions share no state, and
 * failures in the libraries become exceptions that carry the library's message.
 */
#include "tools/bake/pictures/Bitmap.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace nuvo::bake {
namespace {

// Ties a C object to its release function, so that it is freed on every way out, exceptions
// included. A null object is never released.
template <auto Release, class T>
auto Own(T* object) {
  return std::unique_ptr<T, decltype(Release)>(object, Release);
}

// Takes ownership of `error`: the exception copies the message before the GError is freed.
[[noreturn]] void Fail(GError* error) { throw std::runtime_error(Own<g_error_free>(error)->message); }

Bitmap Unpremultiply(cairo_surface_t* surface) {
  // Cairo requires a flush before the pixels are read directly, or drawing may still be pending.
  cairo_surface_flush(surface);
  Bitmap bitmap{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
  bitmap.rgba.resize(size_t{4} * bitmap.width * bitmap.height);
  // An ARGB32 pixel is one native 32-bit word with alpha in the top byte, then red, green and
  // blue. Its rows have no padding, so one pointer can run through the whole picture.
  const auto* pixel = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  for (size_t at = 0; at < bitmap.rgba.size(); at += 4, ++pixel) {
    const uint32_t alpha = *pixel >> 24;
    // Clear pixels stay at the zeros from resize, which also avoids dividing by zero.
    if (alpha == 0) continue;
    for (int channel = 0; channel < 3; ++channel) {
      const uint32_t value = *pixel >> (16 - 8 * channel) & 255;
      // Divides the alpha out again, rounded to nearest: 64 at alpha 128 gives (16320 + 64) / 128
      // = 128. The cap matters when a colour lies slightly above its alpha, as 129 at 128 would
      // give 257.
      bitmap.rgba[at + channel] = alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
    }
    bitmap.rgba[at + 3] = alpha;
  }
  return bitmap;
}

}  // namespace

Bitmap RasterizeSvg(std::string_view svg, double scale) {
  GError* error = nullptr;
  const auto* bytes = reinterpret_cast<const guint8*>(svg.data());
  const auto handle = Own<g_object_unref>(rsvg_handle_new_from_data(bytes, svg.size(), &error));
  if (!handle) Fail(error);
  double width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width <= 0 || height <= 0) {
    throw std::runtime_error("the picture has no width and height");
  }
  // Rounded up so that no part of a pixel is lost: a width of 25 at scale 1.5 is 37.5, and becomes
  // 38.
  const RsvgRectangle viewport{0, 0, std::ceil(width * scale), std::ceil(height * scale)};
  const auto surface =
      Own<cairo_surface_destroy>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, viewport.width, viewport.height));
  const auto context = Own<cairo_destroy>(cairo_create(surface.get()));
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) Fail(error);
  return Unpremultiply(surface.get());
}

Bitmap Halve(const Bitmap& bitmap) {
  Bitmap half{(bitmap.width + 1) / 2, (bitmap.height + 1) / 2};
  half.rgba.resize(size_t{4} * half.width * half.height);
  uint8_t* target = half.rgba.data();
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x, target += 4) {
      // Weighted by alpha, so that clear pixels do not darken an edge.
      uint32_t sums[3] = {}, alpha = 0;
      for (int corner = 0; corner < 4; ++corner) {
        // At an odd edge the last row or column is used twice: a width of 5 gives 3, and the third
        // pixel would read column 5, which is held at 4.
        const size_t row = std::min(2 * y + corner / 2, bitmap.height - 1);
        const uint8_t* source = &bitmap.rgba[4 * (row * bitmap.width + std::min(2 * x + corner % 2, bitmap.width - 1))];
        for (int channel = 0; channel < 3; ++channel) sums[channel] += source[channel] * source[3];
        alpha += source[3];
      }
      if (alpha == 0) continue;
      // One opaque pixel of 200 among three clear ones keeps its colour, (51000 + 127) / 255 =
      // 200, while its alpha becomes (255 + 2) / 4 = 64.
      for (int channel = 0; channel < 3; ++channel) target[channel] = (sums[channel] + alpha / 2) / alpha;
      target[3] = (alpha + 2) / 4;
    }
  }
  return half;
}

std::string EncodePng(const Bitmap& bitmap) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for the buffer. The write replaces `size` with the real length, to which the
  // string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  // The row stride of 0 tells libpng that the rows are packed without gaps.
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.rgba.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace nuvo::bake
