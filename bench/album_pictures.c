// Writes a large photo for bench/album.py: `album_pictures KIND SIDE FILE`, KIND one of progressive (a JPEG in
// scans), interlaced, interlaced16 and png16 (PNGs of red, green and blue, 16 bits a channel for the last two). The
// pixels are noise of three bits a byte, so that the file packs to about half its pixels, as a photo's would.
#include <png.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

static uint32_t state = 2463534242u;

static uint8_t Noise(void) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return (uint8_t)(state >> 7) & 0x07;
}

static void FillRow(uint8_t* row, size_t bytes) {
  for (size_t i = 0; i < bytes; ++i) row[i] = (uint8_t)(((i / 3) & 0xf0) | Noise());
}

static void WriteJpeg(FILE* out, int side) {
  struct jpeg_compress_struct jpeg;
  struct jpeg_error_mgr error;
  jpeg.err = jpeg_std_error(&error);
  jpeg_create_compress(&jpeg);
  jpeg_stdio_dest(&jpeg, out);
  jpeg.image_width = jpeg.image_height = (JDIMENSION)side;
  jpeg.input_components = 3;
  jpeg.in_color_space = JCS_RGB;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, 90, TRUE);
  jpeg_simple_progression(&jpeg);
  jpeg_start_compress(&jpeg, TRUE);
  uint8_t* row = malloc(3 * (size_t)side);
  while (jpeg.next_scanline < jpeg.image_height) {
    FillRow(row, 3 * (size_t)side);
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  free(row);
}

static void WritePng(FILE* out, int side, int depth, int interlaced) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, out);
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, (png_uint_32)side, (png_uint_32)side, depth, PNG_COLOR_TYPE_RGB,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const size_t bytes = (size_t)side * 3 * (depth / 8);
  uint8_t* row = malloc(bytes);
  for (int pass = png_set_interlace_handling(png); pass-- > 0;) {
    for (int y = 0; y < side; ++y) {
      FillRow(row, bytes);
      png_write_row(png, row);
    }
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  free(row);
}

int main(int count, char** given) {
  if (count != 4) return fprintf(stderr, "usage: album_pictures KIND SIDE FILE\n"), 2;
  const char* kind = given[1];
  const int side = atoi(given[2]);
  FILE* out = fopen(given[3], "wb");
  if (!out || side < 1) return perror(given[3]), 1;
  if (strcmp(kind, "progressive") == 0) {
    WriteJpeg(out, side);
  } else if (strcmp(kind, "interlaced") == 0 || strcmp(kind, "interlaced16") == 0 || strcmp(kind, "png16") == 0) {
    WritePng(out, side, strstr(kind, "16") ? 16 : 8, strncmp(kind, "interlaced", 10) == 0);
  } else {
    return fprintf(stderr, "no kind %s\n", kind), 2;
  }
  return fclose(out) != 0;
}
