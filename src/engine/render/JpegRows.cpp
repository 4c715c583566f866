// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <algorithm>
#include <csetjmp>
#include <span>
#include <vector>

#include "engine/render/PictureRows.h"
#include "engine/render/Pixels.h"

namespace nuvo {
namespace {

struct Failure {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  bool cutShort = false;
};

[[noreturn]] void Fail(j_common_ptr jpeg) { std::longjmp(reinterpret_cast<Failure*>(jpeg->err)->jump, 1); }
/// libjpeg reads on past the end of a file cut short, as grey; that is no picture. Other warnings are for files that
/// show well enough.
void Warn(j_common_ptr jpeg, int level) {
  if (level < 0 && jpeg->err->msg_code == JWRN_JPEG_EOF) reinterpret_cast<Failure*>(jpeg->err)->cutShort = true;
}

/// Stored inks, each the more the less of it there is, with black last, as red, green and blue.
void MixInks(Color32& pixel) {
  const auto mix = [black = pixel.a](uint8_t ink) {
    const int product = ink * black + 128;
    return uint8_t((product + (product >> 8)) >> 8);
  };
  pixel = {mix(pixel.r), mix(pixel.g), mix(pixel.b), 255};
}

/// libjpeg answers a damaged file by jumping back to the setjmp here, past the frames between, so nothing here needs
/// destroying.
bool ReadRows(jpeg_decompress_struct& jpeg, Failure& failure, std::FILE* file, PictureRows& rows, Color32* row) {
  if (setjmp(failure.jump)) return false;
  jpeg_create_decompress(&jpeg);
  jpeg_stdio_src(&jpeg, file);
  jpeg_read_header(&jpeg, TRUE);
  if (std::max(jpeg.image_width, jpeg.image_height) > JDIMENSION(kLargestPictureSide)) return false;
  // libjpeg gives no colour from ink: the four inks of a print's JPEG, as stored, are mixed here.
  const bool inks = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
  jpeg.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
  if (!rows.Begin({int(jpeg.image_width), int(jpeg.image_height)})) return false;
  jpeg_start_decompress(&jpeg);
  while (jpeg.output_scanline < jpeg.output_height) {
    const int y = int(jpeg.output_scanline);
    JSAMPROW samples = reinterpret_cast<JSAMPROW>(row);
    jpeg_read_scanlines(&jpeg, &samples, 1);
    if (inks) std::ranges::for_each(std::span(row, jpeg.output_width), MixInks);
    rows.Row(y, row, int(jpeg.output_width), 0, 1);
  }
  return !failure.cutShort;
}

}  // namespace

bool ReadJpegRows(std::FILE* file, PictureRows& rows) {
  jpeg_decompress_struct jpeg{};
  Failure failure{};
  jpeg.err = jpeg_std_error(&failure.manager);
  failure.manager.error_exit = Fail;
  failure.manager.emit_message = Warn;
  std::vector<Color32> row(kLargestPictureSide);
  const bool read = ReadRows(jpeg, failure, file, rows, row.data());
  jpeg_destroy_decompress(&jpeg);
  return read;
}

}  // namespace nuvo
