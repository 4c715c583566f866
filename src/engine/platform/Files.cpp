#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace nuvo {

namespace fs = std::filesystem;

namespace {

// How many names WriteNewFileAtomically tries before it gives up.
constexpr int kMostNamesTried = 9999;

// A draft last changed before this run began, less a second for the coarser clock of the file times, is no draft of
// this run; and a write of another program changes its draft as it goes.
const fs::file_time_type kDraftsOfThisRunSince = fs::file_time_type::clock::now() - std::chrono::seconds(1);

// The name WriteDraft gives: a dot, the file's name, a dot and the six letters or digits of mkostemp.
bool IsDraftName(std::string_view name) {
  constexpr size_t kRandomLetters = 6;
  if (name.size() < 3 + kRandomLetters || name.front() != '.') return false;
  const std::string_view random = name.substr(name.size() - kRandomLetters);
  return name[name.size() - kRandomLetters - 1] == '.' &&
         std::ranges::all_of(random, [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)); });
}

// The first time this run writes to a folder, the drafts that a kill or a power loss left there in an earlier one go.
void RemoveStaleDraftsOnce(const fs::path& folder) {
  static std::mutex mutex;
  static std::set<fs::path> cleared;
  {
    const std::lock_guard lock(mutex);
    if (!cleared.insert(folder).second) return;
  }
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    std::error_code unreadable;
    if (!IsDraftName(entry.path().filename().string()) || !entry.is_regular_file(unreadable)) continue;
    const fs::file_time_type changed = entry.last_write_time(unreadable);
    if (!unreadable && changed < kDraftsOfThisRunSince && fs::remove(entry.path(), unreadable))
      Log::Info("Removed the draft {} that an earlier run left", entry.path().string());
  }
}

// Writes a synced draft beside `file` under a hidden name of its own, so that two writers of one file never rename
// each other's draft away and a draft cut short by a kill is no file that a listing of the folder shows; empty when the
// draft could not be made. The draft is the owner's alone unless `mode` says otherwise.
std::string WriteDraft(const fs::path& file, std::string_view bytes, mode_t mode = 0600) {
  std::string draft = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
  const FileDescriptor out(mkostemp(draft.data(), O_CLOEXEC));
  if (!out) return {};
  bool written = mode == 0600 || fchmod(out.Number(), mode) == 0;
  while (written && !bytes.empty()) {
    const ssize_t count = write(out.Number(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) written = false;
    if (count > 0) bytes.remove_prefix(count);
  }
  if (written && fsync(out.Number()) == 0) return draft;
  const int reason = errno;
  unlink(draft.c_str());
  errno = reason;
  return {};
}

// Gives the draft the name unless a file has it already (EEXIST).
bool TakeFreeName(const std::string& draft, const fs::path& name) {
  if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system that cannot rename without replacing can still link a second name, which never replaces either.
  if (link(draft.c_str(), name.c_str()) != 0) return false;
  unlink(draft.c_str());
  return true;
}

[[noreturn]] void ThrowWriteError(int reason, const fs::path& file) {
  throw std::system_error(reason, std::generic_category(), "cannot write " + file.string());
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  std::error_code ignored;  // A folder that cannot be made shows when the file is opened.
  fs::create_directories(file.parent_path(), ignored);
  RemoveStaleDraftsOnce(file.parent_path());
  const std::string draft = WriteDraft(file, bytes);
  if (!draft.empty() && rename(draft.c_str(), file.c_str()) == 0) return;
  const int reason = errno;
  if (!draft.empty()) unlink(draft.c_str());
  ThrowWriteError(reason, file);
}

fs::path WriteNewFileAtomically(const fs::path& folder, const std::function<std::string(int)>& nameOf,
                                std::string_view bytes) {
  std::error_code ignored;  // A folder that cannot be made shows when the draft is opened.
  fs::create_directories(folder, ignored);
  RemoveStaleDraftsOnce(folder);
  // As a new file of the user's that other programs show.
  const std::string draft = WriteDraft(folder / nameOf(1), bytes, 0644);
  if (draft.empty()) ThrowWriteError(errno, folder / nameOf(1));
  fs::path name;
  for (int number = 1; number <= kMostNamesTried; ++number) {
    name = folder / nameOf(number);
    if (TakeFreeName(draft, name)) {
      // The new name lasts through a power loss too. Without that the picture is still whole under its name, so the
      // save stands.
      const FileDescriptor named(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (!named || fsync(named.Number()) != 0) {
        const int reason = errno;
        Log::Error("The folder {} cannot be synced, so a power loss may lose {}: {}", folder.string(),
                   name.filename().string(), std::strerror(reason));
      }
      return name;
    }
    if (errno != EEXIST) break;
  }
  const int reason = errno;
  unlink(draft.c_str());
  ThrowWriteError(reason, name);
}

std::optional<fs::path> SetAside(const fs::path& file) {
  std::error_code error;
  fs::path name = file.string() + ".broken";
  for (int number = 2; fs::exists(name, error); ++number) name = fmt::format("{}.{}.broken", file.string(), number);
  fs::rename(file, name, error);
  if (error) return std::nullopt;
  return name;
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  std::swap(number_, other.number_);
  return *this;
}

FileDescriptor::~FileDescriptor() {
  if (number_ >= 0) close(number_);
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "nuvo-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace nuvo
