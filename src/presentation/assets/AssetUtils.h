#pragma once

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Folders.h"

namespace nuvo::AssetUtils {

/// False when there is no such file or, with a logged error, when the copy cannot be written.
inline bool CopyStreamingAssetsFile(const std::filesystem::path& relativePath,
                                    const std::filesystem::path& destination) {
  const auto bytes = ReadFile(StreamingAssetsFolder() / relativePath);
  return bytes && Guarded("copying a streaming asset", [&] { WriteFileAtomically(destination, *bytes); });
}

/// The streaming assets are plain files already.
inline void UnzipAndroidStreamingAsset() {}

}  // namespace nuvo::AssetUtils
