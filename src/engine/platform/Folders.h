#pragma once

#include <filesystem>

#include "engine/platform/Files.h"

namespace nuvo {

/// Where the saves, preferences and pictures of one player are. While a profile lives, DataFolder and CacheFolder
/// are its folders and no other copy of the game can use them. It outlives the engines that run on it.
class Profile {
 public:
  /// Keeps everything in `folder`, or, when that is empty, in the user's data and cache folders. Makes what is
  /// missing, for the owner only, and removes the stale drafts (RemoveStaleDrafts) of the folders that the game writes:
  /// these two, DatabaseFolder(), BundleFolder() and the gallery folder, and of no other folder in them, which may be
  /// the user's. Throws std::runtime_error, in words for the player, when the folders cannot be written or are in use.
  explicit Profile(const std::filesystem::path& folder);
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;
  ~Profile();

  const std::filesystem::path& Data() const { return data_; }
  const std::filesystem::path& Cache() const { return cache_; }

 private:
  std::filesystem::path data_;
  std::filesystem::path cache_;
  FileDescriptor lock_;
  const Profile* previous_;
};

/// The existing, absolute folder for what must last. With no Profile, as in tests, it is a fresh temporary folder
/// that goes with the engine.
std::filesystem::path DataFolder();
/// The same for what can be made again.
std::filesystem::path CacheFolder();

/// The game's database and what is set aside from it, in DataFolder().
std::filesystem::path DatabaseFolder();
/// The downloaded bundles, in CacheFolder().
std::filesystem::path BundleFolder();

/// The files that ship as they are, such as the first database and the bundles.
std::filesystem::path StreamingAssetsFolder();

}  // namespace nuvo
