#include "minigames/stage/show/ShowPicture.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"

namespace nuvo::ShowPicture {

Rect FillCrop(Vec2 picture, Vec2 frame) {
  if (picture.x <= 0 || picture.y <= 0 || frame.x <= 0 || frame.y <= 0) return {0, 0, 1, 1};
  if (picture.y / picture.x > frame.y / frame.x) {
    const float height = frame.y / (frame.x / picture.x * picture.y);
    return {0, std::abs(1 - height) / 2, 1, height};
  }
  const float width = frame.x / (frame.y / picture.y * picture.x);
  return {std::abs(1 - width) / 2, 0, width, 1};
}

void Show(RawImage& frame, std::shared_ptr<Texture> picture) {
  if (picture) frame.uvRect = FillCrop(picture->Size(), frame.GetNode().GetRect().Size());
  frame.texture = std::move(picture);
}

}  // namespace nuvo::ShowPicture
