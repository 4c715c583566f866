/*
 * Takes the player's portrait: a camera is hung on the character, its view is captured as a square
 * picture, the mask cuts the picture's alpha, and the result is saved to the avatar's path. The
 * work is spread over frames, so the camera is checked again after each wait.
 */
#include "characters/dressup/Avatar.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "game/platform/GamePluginManager.h"

namespace nuvo {
namespace {

constexpr int kSize = 512;

}  // namespace

// Only alpha changes; the colours stay. With a mask 256 wide on a picture 512 wide, x = 511 reads
// column 511 * 256 / 512 = 255, the mask's last, so the index never leaves the mask.
void CutToMask(PixelBuffer& picture, const PixelBuffer& mask) {
  if (mask.width <= 0 || mask.height <= 0 || mask.pixels.size() != size_t(mask.width) * mask.height) return;
  // A mask of another size is read at the same place in proportion.
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (mask.At(x * mask.width / picture.width, y * mask.height / picture.height).a == 0)
        picture.pixels[size_t(y) * picture.width + x].a = 0;
}

void SaveAvatar(Camera& camera) {
  PixelBuffer picture = GamePluginManager::TakeCameraScreenCapture(camera, kSize, kSize)->StraightPixels();
  if (const auto mask = Resources::Load<Texture>("brush/AvatarMask"))
    CutToMask(picture, mask->StraightPixels());
  else
    Log::Error("brush/AvatarMask is missing: the avatar is saved uncut");
  GamePluginManager::SaveTextureToPersistentDataPath(*Texture::Create(std::move(picture)),
                                                     GamePluginManager::characterAvatarImagePath);
}

// The references are taken by value so that the routine has its own copies after a wait, when the
// caller's may be gone.
Routine TakePortrait(Ref<Camera> camera, Ref<Node> character, Vec3 place, Vec3 angles) {
  if (!camera || !character) co_return;
  const Ref<Node> holder = camera->GetNode();
  holder->SetActive(true);
  holder->SetParent(character.Get());
  holder->SetLocalPosition(place);
  holder->SetLocalEuler(angles);
  co_await EndOfFrame();
  // The scene may have destroyed the camera during the wait.
  if (!camera) co_return;
  SaveAvatar(*camera);
  co_await EndOfFrame();
  if (holder) holder->Destroy();
}

}  // namespace nuvo
