/*
 * Turns picture names into PNG paths in the data or cache folder, saves textures there, reads
 * picture files back and gives the mirror signs for the cameras. Saving uses the same name check
 * as the path getters: a refused name becomes an empty path, and SavePicture answers that with
 * false.
 */
#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/platform/GamePluginManager.h"

namespace nuvo {

namespace {

/// Names come from saved records too, so none is trusted.
std::string PictureFile(const std::filesystem::path& folder, std::string_view name) {
  // The length 3 is given because the last character is a null, where the view would otherwise
  // end. A ".." is refused anywhere, so "a..b" fails while "a.b" becomes "a.b.png".
  if (name.find_first_of(std::string_view("/\\\0", 3)) != name.npos || name.find("..") != name.npos) {
    Log::Error("\"{}\" is not a picture's name", name);
    return "";
  }
  return folder / fmt::format("{}.png", name);
}

bool SavePicture(Texture& texture, const std::string& file) {
  // The PNG is encoded inside the guard as well, so a failure there also gives false.
  return !file.empty() && Guarded("saving a picture", [&] { WriteFileAtomically(file, texture.EncodePng()); });
}

/// -1 on the devices whose camera is mounted the other way round.
float Mounting(std::initializer_list<std::string_view> reversedDevices) {
  const std::string model = Application::DeviceModel();
  // A device matches when its text occurs anywhere in the model's name, with case respected.
  return std::ranges::any_of(reversedDevices, [&](std::string_view device) { return model.find(device) != model.npos; })
             ? -1
             : 1;
}

float FrontCameraMounting() { return Mounting({"Amazon KF", "KFJW"}); }
float BackCameraMounting() { return Mounting({"Amazon KF", "Nexus 5X"}); }

}  // namespace

std::shared_ptr<Texture> GamePluginManager::TakeCameraScreenCapture(Camera& camera, int width, int height) {
  return camera.Capture(width, height);
}

std::string GamePluginManager::GetTexturePersistentDataPath(std::string_view name) {
  return PictureFile(DataFolder(), name);
}

std::string GamePluginManager::GetTextureTemporaryCachePath(std::string_view name) {
  return PictureFile(CacheFolder(), name);
}

bool GamePluginManager::SaveTextureToPersistentDataPath(Texture& texture, std::string_view name) {
  return SavePicture(texture, GetTexturePersistentDataPath(name));
}

bool GamePluginManager::SaveTextureToTemporaryCachePath(Texture& texture, std::string_view name) {
  return SavePicture(texture, GetTextureTemporaryCachePath(name));
}

Routine GamePluginManager::ProcessDownloadImage(std::string path,
                                                std::function<void(std::shared_ptr<Texture>)> callback) {
  // The wait comes before the reading, so the callback runs in a later frame for an unreadable
  // file too.
  co_await NextFrame();
  std::optional<std::string> bytes = ReadFile(path);
  const std::shared_ptr<Texture> picture = bytes ? Texture::FromBytes(std::move(*bytes), path) : nullptr;
  if (!picture) Log::Error("The picture \"{}\" cannot be read", path);
  // It is called without a test, so the callback must not be empty.
  callback(picture);
}

// Each camera's two signs are opposite: normally -1 and 1 for the front, 1 and -1 for the back. On
// a "Nexus 5X" only the back camera is listed, so its pair becomes -1 and 1.
float GamePluginManager::FrontCamScaleXReverse() { return -FrontCameraMounting(); }
float GamePluginManager::FrontCamScaleYReverse() { return FrontCameraMounting(); }
float GamePluginManager::BackCamScaleXReverse() { return BackCameraMounting(); }
float GamePluginManager::BackCamScaleYReverse() { return -BackCameraMounting(); }

}  // namespace nuvo
