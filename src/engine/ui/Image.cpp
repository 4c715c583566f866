/*
 * Draws sprites and textures into a node's rectangle. An Image first settles that rectangle, then
 * either draws a radial fan or cuts the picture into three by three pieces, trims the cuts to the
 * filled part and sends the pieces to the batcher. An image without borders takes the same path,
 * with its outer pieces empty.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Batcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {
namespace {

/// Where the picture is cut along one axis, in the node and in the texture.
struct Cuts {
  // Both run from the low end to the high one. The middle two entries are the inner edges of the
  // borders.
  std::array<float, 4> at, uv;

  /// Moves what lies outside `from`..`to` onto those ends.
  void Keep(float from, float to) {
    // UvAt must read the cuts as they were, while the loop overwrites them. Without borders,
    // keeping 0..25 of 0..100 turns `at` from {0, 0, 100, 100} into {0, 0, 25, 25}, and `uv` from
    // {0, 0, 1, 1} into {0, 0, 0.25, 0.25}.
    const Cuts whole = *this;
    for (int i = 0; i < 4; ++i) {
      at[i] = std::clamp(at[i], from, std::max(from, to));
      if (at[i] != whole.at[i]) uv[i] = whole.UvAt(at[i]);
    }
  }

  float UvAt(float place) const {
    const int i = place < at[1] ? 0 : place <= at[2] ? 1 : 2;
    return glm::mix(uv[i], uv[i + 1], (place - at[i]) / std::max(at[i + 1] - at[i], 1e-6f));
  }
};

/// How much smaller or larger than the sprite's own its borders are drawn.
float BorderScale(Vec2 borders, Vec2 native, Vec2 size) {
  // A 60 by 20 sprite with borders of 10 at its sides, in a 200 by 40 rectangle, gets 40 / 20 = 2,
  // so its ends are 20 wide. If the rectangle is only 30 wide, the limit is 30 / 20 = 1.5 and the
  // ends meet at 15 each.
  const float wanted = borders.y == 0 ? size.y / native.y : borders.x == 0 ? size.x / native.x : 1;
  const Vec2 most = size / glm::max(borders, 1e-3f);
  return std::min({wanted, most.x, most.y});
}

std::array<Cuts, 2> Slice(const Rect& rect, Vec4 slice, Vec2 native) {
  // The slice is left, top, right, bottom. As y goes up here, the bottom is at the low end.
  const Vec2 low(slice.x, slice.w), high(slice.z, slice.y);
  const float scale = BorderScale(low + high, native, rect.Size());
  auto along = [&](int axis) {
    const float min = rect.Min()[axis], max = rect.Max()[axis];
    return Cuts{{min, min + low[axis] * scale, max - high[axis] * scale, max},
                {0, low[axis] / native[axis], 1 - high[axis] / native[axis], 1}};
  };
  return {along(0), along(1)};
}

/// A fan from the middle, by eighths, each of which ends on a corner or the middle of a side.
void DrawSector(Batcher& batcher, const BatchPaint& paint, const Mat4& toWorld, const Rect& rect, float turns) {
  auto vertex = [&](Vec2 uv) { return BatchVertex{toWorld * Vec4(rect.Min() + rect.Size() * uv, 0, 1), uv}; };
  auto rim = [&](float eighths) {
    const float angle = glm::radians(std::copysign(eighths * 45, turns));
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the longer part moves the point from a circle out to the edge of a square: at 45
    // degrees both parts become 1, which is the corner (1, 1).
    return vertex(direction / std::max(std::abs(direction.x), std::abs(direction.y)) / 2.f + 0.5f);
  };
  static constexpr uint16_t kTriangle[] = {0, 1, 2};
  // A fill of 0.3 ends at 2.4 eighths, giving triangles from 0 to 1, 1 to 2 and 2 to 2.4.
  const float end = std::abs(turns) * 8;
  for (float from = 0; from < end; ++from)
    batcher.DrawTriangles(paint, std::array{vertex(Vec2(0.5f)), rim(from), rim(std::min(from + 1, end))}, kTriangle);
}

}  // namespace

void Image::OnCreate() {
  Graphic::OnCreate();
  if (nativeSize) SetNativeSize();
}

void Image::LoadSprite(std::string_view path) { sprite = Resources::Load<Sprite>(path); }

void Image::SetNativeSize() {
  if (sprite) GetNode().GetRect().SetSize(sprite->Size());
}

void Image::Draw(Batcher& batcher) {
  Rect rect = GetNode().GetRect().LocalRect();
  if (rect.width <= 0 || rect.height <= 0) return;
  const Vec2 native = sprite ? sprite->Size() : rect.Size();
  if (preserveAspect) {
    // A 200 by 100 sprite in a 100 by 100 rectangle is scaled by 0.5 and drawn 100 by 50.
    const Vec2 half = native * std::min(rect.width / native.x, rect.height / native.y) / 2.f;
    rect = Rect::Between(rect.Center() - half, rect.Center() + half);
  }
  const BatchPaint paint{sprite ? sprite->texture.get() : nullptr, color};
  const Mat4& toWorld = GetNode().WorldMatrix();
  const float amount = fill == ImageFill::None ? 1 : Clamp01(fillAmount);
  // The fan stretches the whole texture and ignores borders. A full radial image goes on below and
  // is drawn like one without a fill.
  if (fill == ImageFill::Radial && amount < 1)
    return DrawSector(batcher, paint, toWorld, rect, fillReversed ? -amount : amount);

  auto cuts = Slice(rect, sliced && sprite ? sprite->slice : Vec4(0), native);
  if (amount < 1) {
    Cuts& filled = cuts[fill == ImageFill::Vertical];
    const float min = filled.at[0], max = filled.at[3], length = (max - min) * amount;
    fillReversed ? filled.Keep(max - length, max) : filled.Keep(min, min + length);
  }
  const auto& [x, y] = cuts;
  // Pieces without width or height are skipped, so a plain image costs one rectangle.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      if (x.at[column] < x.at[column + 1] && y.at[row] < y.at[row + 1])
        batcher.DrawRect(paint, toWorld, {x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]},
                         {x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]});
}

void RawImage::SetNativeSize() {
  if (texture) GetNode().GetRect().SetSize(texture->Size() * uvRect.Size());
}

void RawImage::Draw(Batcher& batcher) {
  if (!texture) return;
  const Rect rect = GetNode().GetRect().LocalRect();
  batcher.DrawRect({texture.get(), color}, GetNode().WorldMatrix(), rect.Min(), rect.Max(), uvRect.Min(), uvRect.Max());
}

NUVO_ENUM(ImageFill, None, Horizontal, Vertical, Radial)
NUVO_COMPONENT(Image, sprite, sliced, preserveAspect, nativeSize, fill, fillAmount, fillReversed);
NUVO_COMPONENT(RawImage, texture, uvRect);
NUVO_COMPONENT(TouchArea);

}  // namespace nuvo
