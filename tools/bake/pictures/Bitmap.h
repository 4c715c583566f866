#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nuvo::bake {

/// RGBA bytes with straight alpha, the top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

/// Draws an SVG document at `scale` times its own size. Throws if it is malformed. Safe on any thread.
Bitmap RasterizeSvg(std::string_view svg, double scale = 1);

/// Half the width and height, rounded up.
Bitmap Halve(const Bitmap& bitmap);

/// The bytes of a PNG file, compressed for speed.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace nuvo::bake
