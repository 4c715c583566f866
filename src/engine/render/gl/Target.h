#pragma once

#include "engine/render/Pixels.h"
#include "engine/render/gl/Context.h"

namespace nuvo::gl {

/// A new texture, left bound, with room for its mipmaps and no pixels yet.
Object CreateTexture(IVec2 size, int levels);
/// Writes premultiplied pixels and their smaller versions into the bound texture. So that those line up, the corner and
/// the sides that do not reach the texture's edge are multiples of the smallest level's pixel.
void UploadLevels(PixelBuffer pixels, IVec2 corner, int levels);

/// Somewhere to draw, with a depth buffer. With no framebuffer it stands for the window.
struct Target {
  /// With `samples` above 0 it has no texture, and is read by copying it into one that has.
  static Target Create(IVec2 size, int samples = 0);

  /// Makes it anew unless it exists at just that size.
  void Resize(IVec2 newSize, int samples = 0);
  /// Drawing goes to all of it from now on.
  void Bind() const;
  /// Binds it and fills it with a colour.
  void Clear(Color color) const;
  /// Copies `extent` pixels from its bottom left to `corner` of another target, which is left bound.
  void CopyTo(const Target& other, IVec2 extent, IVec2 corner = IVec2(0)) const;
  PixelBuffer Read() const;

  IVec2 size{0};
  Object framebuffer, texture, sampledColor, depth;
};

/// Fills the bound target's depth, or an area of it; 0 is nearest and 1 farthest.
void ClearDepth(float depth, std::optional<PixelRect> area = {});

}  // namespace nuvo::gl
