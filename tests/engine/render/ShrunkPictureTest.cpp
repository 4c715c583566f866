/*
 * Compares ReadShrunkPicture with a slow reference on PNG and JPEG files that the tests write
 * themselves. GrainyPng and GrainyJpeg fill a file from the repeatable Grain and hand back its
 * bytes. The reference decodes those bytes whole, premultiplies and then shrinks them, by
 * HalvedWhole for ShrinkTo::Fit and by BlocksOfTheWhole for ShrinkTo::Cover. Two more tests cover
 * files that must be refused and the memory that reading a large picture may take.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
// jpeglib.h needs FILE declared before it.
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "engine/platform/Files.h"
#include "engine/render/ShrunkPicture.h"
#include "tests/support/PeakMemory.h"

namespace nuvo {
namespace {

namespace fs = std::filesystem;

/// A byte that looks random, so that a block taken one row or column off differs from the right one.
uint8_t Grain(int x, int y, int channel) {
  // Unsigned arithmetic wraps by definition, so the same x, y and channel give the same byte at
  // every call.
  uint32_t hash = uint32_t(x) * 0x9e3779b1u ^ uint32_t(y) * 0x85ebca77u ^ uint32_t(channel) * 0xc2b2ae3du;
  hash ^= hash >> 15;
  hash *= 0x2c1b3c6du;
  return uint8_t(hash >> 13);
}

/// How a test picture is stored.
struct Storage {
  int colorType;
  int depth;
  bool interlaced = false;
};

/// A PNG of the given kind, its rows from the top made by `row`, as bytes of the kind.
void WritePng(std::FILE* out, IVec2 size, Storage storage,
              const std::function<void(int fromTop, std::vector<uint8_t>& bytes)>& row) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, out);
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, size.x, size.y, storage.depth, storage.colorType,
               storage.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Set before png_write_info, which writes the palette ahead of the pixels. Two bits give 4
  // entries and eight bits stop at 16, the same bound as `levels` in GrainyPng, so no pixel points
  // past the palette.
  if (storage.colorType == PNG_COLOR_TYPE_PALETTE) {
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    for (int entry = 0; entry < std::min(16, 1 << storage.depth); ++entry) {
      colours.push_back({Grain(entry, 0, 0), Grain(entry, 0, 1), Grain(entry, 0, 2)});
      alphas.push_back(entry % 4 == 0 ? Grain(entry, 0, 3) : 255);
    }
    png_set_PLTE(png, info, colours.data(), int(colours.size()));
    png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
  }
  png_write_info(png, info);
  // `row` hands over a byte a pixel even at two or four bits; libpng then packs them together.
  if (storage.depth < 8) png_set_packing(png);
  std::vector<uint8_t> bytes;
  // libpng takes 7 passes over an Adam7 picture and 1 over a plain one, and wants every row in
  // each pass. So `row` may be called several times for one y and must make the same bytes each
  // time.
  for (int pass = png_set_interlace_handling(png); pass-- > 0;) {
    for (int y = 0; y < size.y; ++y) {
      row(y, bytes);
      png_write_row(png, bytes.data());
    }
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
}

/// Grain in every channel the kind has, a byte a channel but for 16-bit ones, whose low byte is grain of its own.
std::string GrainyPng(const fs::path& file, IVec2 size, Storage storage) {
  const int channels = storage.colorType == PNG_COLOR_TYPE_RGBA         ? 4
                       : storage.colorType == PNG_COLOR_TYPE_RGB        ? 3
                       : storage.colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                        : 1;
  // Keeps a sample within its depth: grey in four bits gets 0 to 15, a palette index in two bits 0
  // to 3. At sixteen bits the bound is 256, because a sample is pushed as two bytes, the high one
  // first as PNG stores it.
  const int levels = std::min(storage.colorType == PNG_COLOR_TYPE_PALETTE ? 16 : 256, 1 << storage.depth);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  WritePng(out, size, storage, [&](int y, std::vector<uint8_t>& bytes) {
    bytes.clear();
    for (int x = 0; x < size.x; ++x) {
      for (int channel = 0; channel < channels; ++channel) {
        bytes.push_back(uint8_t(Grain(x, y, channel) % levels));
        if (storage.depth == 16) bytes.push_back(Grain(x, y, channel + 4));
      }
    }
  });
  std::fclose(out);
  return ReadFile(file).value();
}

/// A JPEG from red, green and blue pixels or from four inks, stored in `space`.
std::string GrainyJpeg(const fs::path& file, IVec2 size, J_COLOR_SPACE space = JCS_YCbCr) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr error{};
  jpeg.err = jpeg_std_error(&error);
  jpeg_create_compress(&jpeg);
  unsigned char* bytes = nullptr;
  unsigned long count = 0;
  // Given a null buffer, libjpeg allocates one and enlarges it as needed. `bytes` and `count` are
  // final once jpeg_finish_compress has run, and the caller has to free the buffer.
  jpeg_mem_dest(&jpeg, &bytes, &count);
  const bool inks = space == JCS_CMYK || space == JCS_YCCK;
  jpeg.image_width = size.x;
  jpeg.image_height = size.y;
  jpeg.input_components = inks ? 4 : 3;
  // jpeg_set_defaults goes by the input colour space, so that is set first. It also picks a stored
  // space, YCbCr for RGB input, so jpeg_set_colorspace has to come after it to have its way.
  jpeg.in_color_space = inks ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&jpeg);
  jpeg_set_colorspace(&jpeg, space);
  jpeg_set_quality(&jpeg, 95, TRUE);
  jpeg_start_compress(&jpeg, TRUE);
  std::vector<uint8_t> row;
  while (jpeg.next_scanline < jpeg.image_height) {
    row.clear();
    // Squares of 3 by 3 pixels share a colour: columns 0 to 2 of rows 0 to 2 take Grain(0, 0,
    // channel). jpeg_write_scanlines moves next_scanline on, which ends the outer loop.
    for (int x = 0; x < size.x; ++x)
      for (int channel = 0; channel < jpeg.input_components; ++channel)
        row.push_back(Grain(x / 3, int(jpeg.next_scanline) / 3, channel));
    JSAMPROW samples = row.data();
    jpeg_write_scanlines(&jpeg, &samples, 1);
  }
  jpeg_finish_compress(&jpeg);
  std::string file_bytes(reinterpret_cast<const char*>(bytes), count);
  std::free(bytes);
  jpeg_destroy_compress(&jpeg);
  WriteFileAtomically(file, file_bytes);
  return file_bytes;
}

/// The picture whole, premultiplied and halved, as the album made its thumbnails before they were read a row at a time.
PixelBuffer HalvedWhole(const std::string& file, int longestSide) {
  // Premultiplying comes first so that the colour of a clear pixel adds nothing to a mean. Halving
  // goes on while the longer side is at least twice the limit: 160 by 120 at 40 becomes 80 by 60,
  // then 40 by 30. The result may stay larger than longestSide.
  PixelBuffer picture = DecodePicture(file).value();
  Premultiply(picture);
  while (std::max(picture.width, picture.height) >= 2 * longestSide) picture = Halve(picture);
  return picture;
}

// Finds the largest gap in a single channel. `b` is read at the indices of `a`, so both must have
// the same size, which the tests assert first.
int LargestDifference(const PixelBuffer& a, const PixelBuffer& b) {
  int largest = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Color32 p = a.pixels[i], q = b.pixels[i];
    for (const int difference : {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a})
      largest = std::max(largest, std::abs(difference));
  }
  return largest;
}

TEST(ShrunkPictureTest, IsTheWholePictureHalvedForEveryKindOfFile) {
  const TemporaryFolder folder;
  struct Case {
    const char* what;
    IVec2 size;
    int longestSide;
    std::optional<Storage> png;  ///< A JPEG without it, stored in `jpeg`.
    /// In levels of a channel: the halvings round at each step, the mean once, and two decoders of a JPEG differ.
    int tolerance;
    J_COLOR_SPACE jpeg = JCS_YCbCr;
  } cases[] = {
      {"colour and alpha, odd sides", {203, 157}, 50, Storage{PNG_COLOR_TYPE_RGBA, 8}, 1},
      {"colour", {160, 120}, 40, Storage{PNG_COLOR_TYPE_RGB, 8}, 1},
      {"grey and alpha", {99, 64}, 25, Storage{PNG_COLOR_TYPE_GRAY_ALPHA, 8}, 1},
      {"grey in four bits", {64, 99}, 25, Storage{PNG_COLOR_TYPE_GRAY, 4}, 1},
      {"a palette, some of it see-through", {130, 70}, 32, Storage{PNG_COLOR_TYPE_PALETTE, 8}, 1},
      {"sixteen bits a channel", {100, 100}, 25, Storage{PNG_COLOR_TYPE_RGBA, 16}, 1},
      {"interlaced", {203, 157}, 50, Storage{PNG_COLOR_TYPE_RGBA, 8, true}, 1},
      {"an interlaced palette in two bits", {37, 29}, 9, Storage{PNG_COLOR_TYPE_PALETTE, 2, true}, 1},
      // Five halvings each round up by as much as half a level, where one mean rounds once.
      {"a line of pixels", {1000, 1}, 16, Storage{PNG_COLOR_TYPE_RGBA, 8}, 2},
      {"small enough as it is", {30, 20}, 64, Storage{PNG_COLOR_TYPE_RGBA, 8}, 0},
      {"a JPEG", {203, 157}, 50, std::nullopt, 2},
      {"a grey JPEG", {90, 120}, 30, std::nullopt, 2, JCS_GRAYSCALE},
      {"a JPEG of four inks", {120, 90}, 30, std::nullopt, 2, JCS_CMYK},
      {"a JPEG of four inks stored as brightness and colour", {120, 90}, 30, std::nullopt, 2, JCS_YCCK},
  };
  for (const Case& c : cases) {
    const fs::path file = folder.Path() / "picture";
    const std::string bytes = c.png ? GrainyPng(file, c.size, *c.png) : GrainyJpeg(file, c.size, c.jpeg);
    const PixelBuffer expected = HalvedWhole(bytes, c.longestSide);
    const std::optional<PixelBuffer> shrunk = ReadShrunkPicture(file, ShrinkTo::Fit(c.longestSide));
    ASSERT_TRUE(shrunk) << c.what;
    ASSERT_EQ(IVec2(shrunk->width, shrunk->height), IVec2(expected.width, expected.height)) << c.what;
    EXPECT_LE(LargestDifference(*shrunk, expected), c.tolerance) << c.what;
  }
}

/// The picture whole, premultiplied, with each block of `block` pixels of `used` made one, their mean.
PixelBuffer BlocksOfTheWhole(const std::string& file, PixelRect used, int block) {
  PixelBuffer whole = DecodePicture(file).value();
  Premultiply(whole);
  // Starts without pixels and gets them row by row, so the order of the loops is the layout. The
  // sides of `used` must be multiples of `block`, or the division drops the remainder.
  PixelBuffer picture{used.width / block, used.height / block};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      std::array<int, 4> sum{};
      for (int dy = 0; dy < block; ++dy) {
        for (int dx = 0; dx < block; ++dx) {
          const Color32 pixel = whole.At(used.x + x * block + dx, used.y + y * block + dy);
          sum = {sum[0] + pixel.r, sum[1] + pixel.g, sum[2] + pixel.b, sum[3] + pixel.a};
        }
      }
      // Adding half of n before dividing rounds to the nearest level, halves up. With blocks of 2,
      // n is 4: a total of 5 gives 7 / 4 = 1, a total of 6 gives 8 / 4 = 2.
      const auto mean = [n = block * block](int total) { return uint8_t((total + n / 2) / n); };
      picture.pixels.push_back({mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])});
    }
  }
  return picture;
}

TEST(ShrunkPictureTest, APictureThatFillsAFrameIsThePartThatShowsMadeSmallerByAWholeFactor) {
  const TemporaryFolder folder;
  struct Case {
    const char* what;
    IVec2 size, shown;
    std::optional<Storage> png;  ///< A JPEG without it.
    // The middle part in the frame's proportions, trimmed to whole blocks. For 203 by 157 pixels
    // shown at 60 by 40, the tighter side gives 203 / 60 = 3.38, so the block is 3. The frame
    // shows 203 by 135 pixels, which hold 67 by 45 blocks, or 201 by 135 pixels. The rest is
    // split, rounding down: (203 - 201) / 2 = 1 and (157 - 135) / 2 = 11.
    PixelRect used;              ///< From the bottom left.
    int block;
    int tolerance;
  } cases[] = {
      {"wider than the frame: its sides are left out",
       {300, 100},
       {50, 50},
       Storage{PNG_COLOR_TYPE_RGBA, 8},
       {100, 0, 100, 100},
       2,
       1},
      {"taller: its top and bottom", {90, 200}, {40, 32}, Storage{PNG_COLOR_TYPE_RGBA, 8}, {0, 64, 90, 72}, 2, 1},
      {"a factor that is no power of two, the odd columns and rows out",
       {203, 157},
       {40, 30},
       Storage{PNG_COLOR_TYPE_RGB, 8},
       {1, 3, 200, 150},
       5,
       1},
      {"interlaced", {203, 157}, {60, 40}, Storage{PNG_COLOR_TYPE_RGBA, 8, true}, {1, 11, 201, 135}, 3, 1},
      {"sixteen bits a channel", {120, 120}, {50, 25}, Storage{PNG_COLOR_TYPE_RGBA, 16}, {0, 30, 120, 60}, 2, 1},
      {"smaller than the frame: as it is", {30, 20}, {64, 64}, Storage{PNG_COLOR_TYPE_RGBA, 8}, {5, 0, 20, 20}, 1, 0},
      {"a JPEG", {203, 157}, {50, 50}, std::nullopt, {23, 0, 156, 156}, 3, 2},
  };
  for (const Case& c : cases) {
    const fs::path file = folder.Path() / "picture";
    const std::string bytes = c.png ? GrainyPng(file, c.size, *c.png) : GrainyJpeg(file, c.size);
    const PixelBuffer expected = BlocksOfTheWhole(bytes, c.used, c.block);
    const std::optional<PixelBuffer> shrunk = ReadShrunkPicture(file, ShrinkTo::Cover(c.shown));
    ASSERT_TRUE(shrunk) << c.what;
    ASSERT_EQ(IVec2(shrunk->width, shrunk->height), IVec2(expected.width, expected.height)) << c.what;
    // The size worked out from the picture's dimensions alone must agree with what reading gives.
    EXPECT_EQ(ShrinkTo::Cover(c.shown).For(c.size).Size(), IVec2(expected.width, expected.height)) << c.what;
    EXPECT_LE(LargestDifference(*shrunk, expected), c.tolerance) << c.what;
  }
}

TEST(ShrunkPictureTest, ADamagedFileIsNoPicture) {
  const TemporaryFolder folder;
  const std::string png = GrainyPng(folder.Path() / "whole.png", {64, 48}, {PNG_COLOR_TYPE_RGBA, 8});
  const std::string jpeg = GrainyJpeg(folder.Path() / "whole.jpg", {64, 48});
  std::string wide = png;
  // A PNG's width starts at byte 16, after 8 bytes of signature and 4 each of chunk length and
  // type, highest byte first. The count of 4 is needed because the leading zero would otherwise
  // end the string.
  wide.replace(16, 4, std::string("\x00\x01\x86\xa0", 4));  // 100000 pixels wide
  // The halves still begin with a sound header, so the damage shows when the data run out, and the
  // rows read until then must not be returned as a picture. The first entry names std::pair to fix
  // the list's type.
  for (const auto& [what, bytes] : {std::pair{"a PNG cut short", png.substr(0, png.size() / 2)},
                                    {"a JPEG cut short", jpeg.substr(0, jpeg.size() / 2)},
                                    {"a PNG too wide", wide},
                                    {"no picture", std::string("GIF89a and more")}}) {
    WriteFileAtomically(folder.Path() / "damaged", bytes);
    EXPECT_FALSE(ReadShrunkPicture(folder.Path() / "damaged", ShrinkTo::Fit(16))) << what;
  }
}

TEST(ShrunkPictureTest, HoldsNoMoreThanTheSmallPicture) {
  const TemporaryFolder folder;
  const fs::path file = folder.Path() / "large.png";
  constexpr int kSide = 4000;
  std::FILE* out = std::fopen(file.c_str(), "wb");
  WritePng(out, {kSide, kSide}, {PNG_COLOR_TYPE_RGBA, 8}, [](int y, std::vector<uint8_t>& bytes) {
    bytes.resize(4 * kSide);
    for (int x = 0; x < 4 * kSide; ++x) bytes[x] = uint8_t(x * 7 + y);
  });
  std::fclose(out);
  // Called twice: the first value, which would still count the writing of the file, is thrown
  // away, and the second is the base subtracted at the end.
  PeakSinceLast();
  const uintmax_t before = PeakSinceLast();
  const std::optional<PixelBuffer> shrunk = ReadShrunkPicture(file, ShrinkTo::Fit(256));
  ASSERT_TRUE(shrunk);
  // 4000 is halved to 2000, 1000 and 500, which is below twice 256.
  EXPECT_EQ(shrunk->width, 500);
  // The pixels whole would be 64 MB.
  EXPECT_LT(PeakSinceLast() - before, uintmax_t(16) << 20);
}

}  // namespace
}  // namespace nuvo
