#include <png.h>

#include <csetjmp>
#include <vector>

#include "engine/render/PictureRows.h"
#include "engine/render/Pixels.h"

namespace nuvo {
namespace {

[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Ignore(png_structp, png_const_charp) {}

/// libpng answers a damaged file by jumping back to the setjmp here, past the frames between, so nothing here needs
/// destroying.
bool ReadRows(png_structp png, png_infop info, std::FILE* file, PictureRows& rows, Color32* row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_user_limits(png, kLargestPictureSide, kLargestPictureSide);
  png_init_io(png, file);
  png_read_info(png, info);
  // Eight-bit red, green, blue and alpha, from any kind; 16-bit channels keep their high byte. No gamma is applied.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  if (png_get_rowbytes(png, info) != 4 * width || !rows.Begin({int(width), int(height)})) return false;
  // An interlaced picture comes as seven smaller ones, each a share of the pixels spread over the whole; libpng
  // passes over those that hold no pixels.
  const bool interlaced = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
  for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
    const png_uint_32 columns = interlaced ? PNG_PASS_COLS(width, pass) : width;
    const png_uint_32 passRows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
    if (columns == 0) continue;
    for (png_uint_32 y = 0; y < passRows; ++y) {
      png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
      if (interlaced) {
        rows.Row(int(PNG_ROW_FROM_PASS_ROW(y, pass)), row, int(columns), int(PNG_PASS_START_COL(pass)),
                 1 << PNG_PASS_COL_SHIFT(pass));
      } else {
        rows.Row(int(y), row, int(columns), 0, 1);
      }
    }
  }
  return true;
}

}  // namespace

bool ReadPngRows(std::FILE* file, PictureRows& rows) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<Color32> row(info ? kLargestPictureSide : 0);
  const bool read = info && ReadRows(png, info, file, rows, row.data());
  png_destroy_read_struct(&png, &info, nullptr);
  return read;
}

}  // namespace nuvo
