#include "engine/platform/Folders.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/core/Service.h"
#include "engine/platform/Gallery.h"
#include "engine/resources/Resources.h"

namespace nuvo {

namespace fs = std::filesystem;

namespace {

const Profile* currentProfile = nullptr;

/// The folders of an engine that runs with no profile.
struct ScratchFolders {
  TemporaryFolder data;
  TemporaryFolder cache;
};

fs::path UserFolder(const char* variable, const char* belowHome) {
  if (const char* base = std::getenv(variable); base && *base == '/') return fs::path(base) / "nuvo";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / belowHome / "nuvo";
  throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
}

[[noreturn]] void FailToWrite(const fs::path& folder, const std::string& reason) {
  throw std::runtime_error(fmt::format("cannot write to the folder {}: {}", folder.string(), reason));
}

/// A folder that is there already keeps its rights: it may be one the user shares on purpose.
fs::path MakePrivateFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) FailToWrite(folder, FolderError(folder, error));
  if (access(folder.c_str(), W_OK | X_OK) != 0) FailToWrite(folder, std::strerror(errno));
  return fs::canonical(folder);
}

/// The system lets go of the lock when the process ends, however it ends.
FileDescriptor Lock(const fs::path& folder) {
  FileDescriptor lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!lock) FailToWrite(folder, std::strerror(errno));
  if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format("the game is already running on the folder {}", folder.string()));
  }
  return lock;
}

}  // namespace

Profile::Profile(const fs::path& folder)
    : data_(MakePrivateFolder(folder.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : folder)),
      cache_(MakePrivateFolder(folder.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : folder / "cache")),
      lock_(Lock(data_)),
      previous_(std::exchange(currentProfile, this)) {
  // What a killed run left half written goes at the start, before anything is read; a folder that is not there yet
  // has nothing to clear.
  for (const fs::path& written : {data_, DatabaseFolder(), cache_, BundleFolder(), GalleryFolder()})
    if (!written.empty()) RemoveStaleDrafts(written);
}

Profile::~Profile() { currentProfile = previous_; }

fs::path DataFolder() { return currentProfile ? currentProfile->Data() : Service<ScratchFolders>().data.Path(); }

fs::path CacheFolder() { return currentProfile ? currentProfile->Cache() : Service<ScratchFolders>().cache.Path(); }

fs::path DatabaseFolder() { return DataFolder() / "DB"; }

fs::path BundleFolder() { return CacheFolder() / "bundles"; }

fs::path StreamingAssetsFolder() { return Resources::DefaultFolder() / "StreamingAssets"; }

}  // namespace nuvo
