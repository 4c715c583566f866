#include "characters/dressup/Avatar.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "game/platform/GamePluginManager.h"

namespace nuvo {
namespace {

constexpr int kSize = 512;

}  // namespace

void SaveAvatar(Camera& camera) {
  PixelBuffer picture = GamePluginManager::TakeCameraScreenCapture(camera, kSize, kSize)->StraightPixels();
  const auto mask = Resources::Load<Texture>("brush/AvatarMask");
  if (!mask || mask->Pixels().size() != picture.pixels.size())
    return Log::Error("brush/AvatarMask does not fit the avatar");
  const std::span<const Color32> maskPixels = mask->Pixels();
  for (size_t pixel = 0; pixel < maskPixels.size(); ++pixel)
    if (maskPixels[pixel].a == 0) picture.pixels[pixel].a = 0;
  GamePluginManager::SaveTextureToPersistentDataPath(*Texture::Create(std::move(picture)),
                                                     GamePluginManager::characterAvatarImagePath);
}

}  // namespace nuvo
