#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace nuvo {

class RawImage;
class Texture;

/// The show's still pictures in their frames.
namespace ShowPicture {

/// The part of a picture that fills a frame of that size without stretching, centred: the full width of a picture
/// taller than the frame, else the full height.
Rect FillCrop(Vec2 picture, Vec2 frame);
/// Shows the picture cropped to the frame; clears the frame for none.
void Show(RawImage& frame, std::shared_ptr<Texture> picture);

}  // namespace ShowPicture
}  // namespace nuvo
