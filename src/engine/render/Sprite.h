#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace nuvo {

/// A texture with a size in canvas units and, for nine-slicing, borders.
///
/// As a resource: the texture of that path, with the `scale` and `slice` of `<path>.sprite` if there is one.
struct Sprite {
  /// A sprite of the whole texture; empty for no texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float scale = 1);
  static std::shared_ptr<Sprite> LoadResource(const std::string& path);

  /// The native size in canvas units.
  Vec2 Size() const { return texture->Size() / scale; }

  std::string name;
  std::shared_ptr<Texture> texture;  ///< Never empty.
  float scale = 1;                   ///< Pixels to a canvas unit.
  Vec4 slice{0};                     ///< The left, top, right and bottom border in canvas units.
};

}  // namespace nuvo
