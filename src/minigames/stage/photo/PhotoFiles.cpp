/*
 * Keeps pictures as files under a given name, removes the file when a write fails, and draws a
 * random effect that differs from the last.
 */
#include "minigames/stage/photo/PhotoFiles.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/platform/GamePluginManager.h"

namespace nuvo {

std::string PhotoFiles::KeepPicture(Texture& picture, const std::string& name) {
  const std::string path = GamePluginManager::ScreenshotPath(name);
  if (GamePluginManager::SaveTextureToTemporaryCachePath(picture, name)) {
    Log::Info("GameScreenshotCapture->CaptureScreenshot: save screenshot to {}", path);
    return path;
  }
  Log::Warning("The picture {} could not be kept, so it cannot be saved", name);
  ForgetPicture(name);
  return path;
}

void PhotoFiles::ForgetPicture(const std::string& name) {
  const std::string path = GamePluginManager::ScreenshotPath(name);
  std::error_code ignored;
  // A folder at that path is left alone, and a missing file is no error.
  if (!std::filesystem::is_directory(path, ignored)) std::filesystem::remove(path, ignored);
}

std::optional<int> PhotoFiles::NextEffect(int count, int last) {
  if (count <= 0) return std::nullopt;
  if (count == 1) return 0;
  // Starting from the last index makes the loop draw at least once. A count of one must return
  // earlier, or a last index of 0 would keep it drawing forever.
  int chosen = last;
  while (chosen == last) chosen = Random::Range(0, count);
  return chosen;
}

}  // namespace nuvo
