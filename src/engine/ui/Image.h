#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace nuvo {

struct Sprite;
class Texture;

/// From the left, from the bottom, or clockwise from the top.
enum class ImageFill { None, Horizontal, Vertical, Radial };

/// A sprite, or without one a plain rectangle of its colour.
class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  /// The sprite's borders do not stretch. One that has borders only at its sides keeps its ends in proportion.
  bool sliced = false;
  /// The largest picture of the sprite's proportions that fits, centred.
  bool preserveAspect = false;
  /// Calls SetNativeSize when it is created.
  bool nativeSize = false;
  /// Shows only `fillAmount` of the picture.
  ImageFill fill = ImageFill::None;
  float fillAmount = 1;
  /// From the right, from the top, or anticlockwise.
  bool fillReversed = false;

  /// Shows the sprite of that path, or none if there is no such resource.
  void LoadSprite(std::string_view path);
  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();

  void Draw(Batcher& batcher) override;
  void OnCreate() override;
};

/// A texture, such as a photo or a camera's target, or a window of it. Without a texture it draws nothing.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};

  /// One unit for each pixel of the window.
  void SetNativeSize();

  void Draw(Batcher& batcher) override;
};

/// Catches the pointer and draws nothing.
class TouchArea : public Graphic {
 public:
  void Draw(Batcher& batcher) override {}
};

}  // namespace nuvo
