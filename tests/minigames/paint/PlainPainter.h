/*
 * Gives the tests a slow second way to work out a painted face, to compare with the kit's pixels.
 * Paint turns a texture coordinate into one or more dabs, Tap walks the pixels of a dab and reads
 * mask, brush and pattern, and Touch changes one layer pixel. Shown then mixes the layers over the
 * origin. The caller sets the pictures and the settings, sizes the layer of layerId to the canvas
 * before painting, and clears last between strokes.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/Pixels.h"

namespace nuvo {

/// The painting rules a pixel at a time, as plainly as they can be said: what the kit's rows must add up to.
struct PlainPainter {
  PixelBuffer origin, brush, mask, pattern;
  // Sorted by id, which is what lets Shown start from the highest layer.
  std::map<int, std::vector<Color32>> layers;
  int layerId = 0;
  float size = 1;
  Color32 mix;
  bool patternFollowsDab = false, erases = false;
  // The point before in this stroke; empty means that the next point starts a new one.
  std::optional<Vec2> last;

  // Shares out 255 parts from the highest layer down. Alphas of 200 and 100 give 200 parts and
  // then the 55 left, and what no layer takes goes to the origin.
  Color32 Shown(int index) const {
    int r = 0, g = 0, b = 0, covered = 0;
    const auto add = [&](Color32 p, int weight) { r += weight * p.r, g += weight * p.g, b += weight * p.b; };
    for (auto layer = layers.rbegin(); layer != layers.rend() && covered < 255; ++layer) {
      const Color32 p = layer->second[index];
      add(p, covered + p.a < 256 ? p.a : 255 - covered);
      covered = std::min(covered + p.a, 255);
    }
    const Color32 o = origin.pixels[index];
    add(o, 255 - covered);
    return {uint8_t(r / 255), uint8_t(g / 255), uint8_t(b / 255), uint8_t(std::max<int>(covered, o.a))};
  }

  // The mask only opens or shuts the pixel; the brush alpha is the strength. Paint replaces the
  // colour outright and raises the alpha up to the paint's own. That limit also lowers: alpha 200
  // under paint of 120 becomes 120.
  void Touch(Color32& pixel, int gate, int strength, Color32 paint) const {
    // Darkens below 128 and lightens from there on. With a mix value of 128, a 100 gives 2 * 100 *
    // 128 / 255 = 100.
    const auto overlay = [](int p, int c) {
      return uint8_t(p < 128 ? 2 * p * c / 255 : 255 - 2 * (255 - p) * (255 - c) / 255);
    };
    if (gate == 0 || strength == 0) return;
    if (erases)
      pixel.a = std::max(pixel.a - strength, 0);
    else
      pixel = {overlay(paint.r, mix.r), overlay(paint.g, mix.g), overlay(paint.b, mix.b),
               uint8_t(std::min<int>(paint.a, pixel.a + strength))};
  }

  void Tap(Vec2 corner) {
    const auto sizeOf = [](const PixelBuffer& picture) { return Vec2(picture.width, picture.height); };
    const int side = int(size);
    const IVec2 canvas(origin.width, origin.height);
    const Vec2 brushStep = sizeOf(brush) / float(side);
    Vec2 brushStart = brushStep / 2.f;
    IVec2 first(corner), count(side);
    for (const int axis : {0, 1}) {
      // A dab that starts at -3 loses three columns or rows, and the brush is read from three
      // steps further in.
      if (first[axis] < 0) {
        count[axis] += first[axis];
        brushStart[axis] -= brushStep[axis] * float(first[axis]);
        first[axis] = 0;
      }
      // A dab wholly outside gets a count of zero or less, so the loops below do not run.
      if (first[axis] + count[axis] >= canvas[axis]) count[axis] = canvas[axis] - first[axis];
    }
    // The mask is stretched over the whole canvas and read at the pixel's centre, hence the half.
    const Vec2 maskStep = sizeOf(mask) / Vec2(canvas), maskStart = (Vec2(first) + 0.5f) * maskStep;
    const Vec2 patternStep = sizeOf(pattern) / (patternFollowsDab ? Vec2(float(side)) : Vec2(canvas));
    // When the pattern follows the dab it starts at the same fraction of its picture as the brush,
    // so a cut edge shifts both alike.
    const Vec2 patternStart =
        patternFollowsDab ? brushStart / sizeOf(brush) * sizeOf(pattern) : (Vec2(first) + 0.5f) * patternStep;

    for (int row = 0; row < count.y; ++row) {
      // One float holds row and column together as an index into the whole picture. Its rounding
      // on large pictures is part of the result, so separate coordinates could give other pixels.
      const auto rowStart = [&](const PixelBuffer& picture, Vec2 start, Vec2 step) {
        return float(picture.width * int(start.y + step.y * float(row))) + start.x;
      };
      const auto next = [](const PixelBuffer& picture, float& at, Vec2 step) {
        // Reads, then steps. The limit keeps an index that rounding has carried past the last
        // pixel inside the picture.
        return picture.pixels[std::min(size_t(std::exchange(at, at + step.x)), picture.pixels.size() - 1)];
      };
      float m = rowStart(mask, maskStart, maskStep), b = rowStart(brush, brushStart, brushStep),
            p = rowStart(pattern, patternStart, patternStep);
      // All three positions move on at each column, even where the mask is shut, because the reads
      // come before Touch decides.
      for (int column = 0; column < count.x; ++column)
        Touch(layers[layerId][(first.y + row) * canvas.x + first.x + column], next(mask, m, maskStep).a,
              next(brush, b, brushStep).a, next(pattern, p, patternStep));
    }
  }

  void Paint(Vec2 uv) {
    const Vec2 point = uv * Vec2(origin.width, origin.height), from = last.value_or(point), move = point - from;
    // Half the squared length of the move, not its length, decides both whether to fill and how
    // finely.
    const float half = size / 2, m = (move.x * move.x + move.y * move.y) / 2;
    if (m < float(origin.width / 4) && m < float(origin.height / 4)) {
      // The move is cut into n parts. The dab at k = 0 was made by the point before and the one at
      // n follows below, so a first point, with n = 0, gives a single dab.
      const int n = int(std::ceil(m / (size > 8 ? size / 8 : 1)));
      for (int k = 1; k < n; ++k) Tap(from - half + float(k) * move / float(n));
    }
    Tap(point - half);
    last = point;
  }
};

}  // namespace nuvo
