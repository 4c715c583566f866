#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Pixels.h"

namespace nuvo {

/// The part of a picture that shows anything, as triangles in its texture coordinates that share their corners, so
/// that a driver fills every pixel inside them once, as it would the whole picture. Outside them no pixel within
/// `reach` of a point has any alpha, so a filtered read of the largest level there is wholly transparent.
struct ShowingPart {
  std::vector<Vec2> corners;
  std::vector<uint16_t> triangles;  ///< Three corners each.
  float share = 1;                  ///< How much of the picture they cover; with none, 1 is the whole picture.
  /// If not empty, the picture's premultiplied colour at each corner, which blended across the triangles shows it
  /// within two levels of 255: it need not be read at all.
  std::vector<Color32> shades;
};

/// The cells of a grid of `cells` a side that show anything, which suits a picture whose empty parts are whole cells;
/// or, where it costs less to draw than those and than the whole picture, a fan around the picture's centre reaching
/// just past what it shows in each direction, which suits round pictures, stars and rays.
/// A soft round picture whose colour falls straight from its centre to its rim, such as a glow, is instead a cone of
/// shades. `picture` is premultiplied.
ShowingPart FindShowingPart(const PixelBuffer& picture, int cells, int reach);

}  // namespace nuvo
