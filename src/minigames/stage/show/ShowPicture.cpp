/*
 * Fills a frame with a picture by cropping its texture coordinates, then hands the texture over.
 */
#include "minigames/stage/show/ShowPicture.h"

#include "engine/render/Pixels.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"

namespace nuvo::ShowPicture {

Rect FillCrop(Vec2 picture, Vec2 frame) { return CentredCrop(picture, frame); }

void Show(RawImage& frame, std::shared_ptr<Texture> picture) {
  // Must run before the move below, which leaves picture empty.
  if (picture) frame.uvRect = FillCrop(picture->Size(), frame.GetNode().GetRect().Size());
  frame.texture = std::move(picture);
}

}  // namespace nuvo::ShowPicture
