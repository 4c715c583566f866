#pragma once

#include "engine/render/ShowingPart.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Atlas.h"
#include "engine/render/gl/Target.h"

namespace nuvo::gl {

/// The driver's copies of a Texture, always premultiplied, made and brought up to date as they are asked for.
struct TextureStorage {
  struct Placement {
    GLuint texture = 0;
    Vec4 uvWindow{0, 0, 1, 1};             ///< The corner and extent of the picture in that texture.
    bool opaque = false;                   ///< Known to need no blending.
    const ShowingPart* showing = nullptr;  ///< Where the picture shows anything, if that is known.
  };

  /// The picture as a texture of its own, and whether it is opaque.
  static Placement Alone(Texture& texture);
  /// The picture in the atlas if it suits one, else alone.
  static Placement Shared(Texture& texture);
  static Target& TargetOf(Texture& texture);

  /// Shared with other pictures of the same bytes until this one is drawn on.
  std::shared_ptr<const Object> alone;
  std::unique_ptr<Atlas::Slot> slot;
  Target target;
  int levels = 1;
  bool opaque = false, isHalf = false, repeats = false, sharesAlone = false;
  /// Measured as the picture is uploaded whole; forgotten when it is drawn on.
  ShowingPart showing;

 private:
  /// Uploads what has changed to the copies that exist.
  static TextureStorage& Refresh(Texture& texture);
  static PixelBuffer Premultiplied(const Texture& texture, bool half);
};

}  // namespace nuvo::gl
