#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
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

// What mkostemp and mkdtemp put in place of "XXXXXX": six letters or digits.
bool IsRandomPart(std::string_view letters) {
  return letters.size() == 6 &&
         std::ranges::all_of(letters, [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)); });
}

// The mark of the game's own drafts, which no person's file bears.
constexpr std::string_view kDraftMark = ".nuvo-draft-";

// The name WriteDraft gives: a dot, the file's name, the mark and six random letters or digits.
bool IsDraftName(std::string_view name) {
  constexpr size_t kRandomLetters = 6;
  if (name.size() < 2 + kDraftMark.size() + kRandomLetters || name.front() != '.') return false;
  const size_t mark = name.size() - kRandomLetters - kDraftMark.size();
  return name.substr(mark, kDraftMark.size()) == kDraftMark && IsRandomPart(name.substr(mark + kDraftMark.size()));
}

bool IsSameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// A draft or a scratch folder is held with a lock for as long as its maker uses it. The system lets go of the lock
// when the process ends, however it ends, so what nobody holds is left over. Locks the file that `opened` made under
// `name`, and checks that the name still leads to it, since a sweep may have taken it between its making and the
// lock. A file system without locks holds nothing, and there a sweep, which cannot lock either, removes nothing.
bool Hold(const FileDescriptor& opened, const std::string& name) {
  if (!opened) return false;
  if (flock(opened.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
  struct stat made{}, named{};
  return fstat(opened.Number(), &made) == 0 && lstat(name.c_str(), &named) == 0 && IsSameFile(made, named);
}

// Removes the regular file, or with `isFolder` the folder and all in it, unless it is a link or something else, or
// someone holds it.
bool RemoveUnheld(const fs::path& path, bool isFolder) {
  const auto isKind = [isFolder](const struct stat& about) {
    return isFolder ? S_ISDIR(about.st_mode) : S_ISREG(about.st_mode);
  };
  struct stat named{}, opened{};
  // Only a regular file or a folder is opened, since opening a device may do something.
  if (lstat(path.c_str(), &named) != 0 || !isKind(named)) return false;
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file || fstat(file.Number(), &opened) != 0 || !IsSameFile(named, opened)) return false;
  if (flock(file.Number(), LOCK_EX | LOCK_NB) != 0 || lstat(path.c_str(), &named) != 0 || !IsSameFile(named, opened))
    return false;
  std::error_code error;
  return isFolder ? fs::remove_all(path, error) > 0 : fs::remove(path, error);
}

// The first time this run writes to a folder, the drafts that a kill or a power loss left there go.
void RemoveStaleDraftsOnce(const fs::path& folder) {
  static std::mutex mutex;
  static std::set<fs::path> cleared;
  {
    const std::lock_guard lock(mutex);
    if (!cleared.insert(folder).second) return;
  }
  RemoveStaleDrafts(folder);
}

// Writes a synced draft beside `file` under a hidden name of its own, so that two writers of one file never rename
// each other's draft away and a draft cut short by a kill is no file that a listing of the folder shows. The draft is
// held until it is closed, and is the owner's alone unless `mode` says otherwise. Unset when the draft could not be
// made.
struct Draft {
  FileDescriptor file;
  std::string name;
};

Draft WriteDraft(const fs::path& file, std::string_view bytes, mode_t mode = 0600) {
  const std::string pattern =
      (file.parent_path() / ("." + file.filename().string())).string() + std::string(kDraftMark);
  Draft draft;
  // A sweep that took the draft before it was held is rare; the next name is tried then.
  for (int tries = 0; tries < 100 && !draft.file; ++tries) {
    draft.name = pattern + "XXXXXX";
    draft.file = FileDescriptor(mkostemp(draft.name.data(), O_CLOEXEC));
    if (!draft.file) return Draft();
    if (!Hold(draft.file, draft.name)) draft.file = FileDescriptor();
  }
  bool written = draft.file && (mode == 0600 || fchmod(draft.file.Number(), mode) == 0);
  while (written && !bytes.empty()) {
    const ssize_t count = write(draft.file.Number(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) written = false;
    if (count > 0) bytes.remove_prefix(count);
  }
  if (written && fsync(draft.file.Number()) == 0) return draft;
  const int reason = draft.file ? errno : EAGAIN;
  if (draft.file) unlink(draft.name.c_str());
  errno = reason;
  return Draft();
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

// The system's temporary folder as the C library takes it: TMPDIR, or /tmp where that is unset or empty.
fs::path SystemTemporaryFolder() {
  const char* named = std::getenv("TMPDIR");
  return named && *named ? fs::path(named) : fs::path("/tmp");
}

// The user's own folder for scratch folders, below the system's temporary one, which everybody shares. One that
// someone else could write to is refused, since what lies in it is removed.
fs::path ScratchFolder() {
  const fs::path folder = SystemTemporaryFolder() / fmt::format("nuvo-{}", geteuid());
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    throw std::system_error(errno, std::generic_category(),
                            fmt::format("cannot make {} in the temporary folder (TMPDIR)", folder.string()));
  struct stat about{};
  if (lstat(folder.c_str(), &about) != 0 || !S_ISDIR(about.st_mode) || about.st_uid != geteuid() ||
      (about.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    throw std::system_error(
        EACCES, std::generic_category(),
        fmt::format("cannot make a folder in {}, which is not a folder that only this user may write",
                    folder.string()));
  return folder;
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
  const Draft draft = WriteDraft(file, bytes);
  if (draft.file && rename(draft.name.c_str(), file.c_str()) == 0) return;
  const int reason = errno;
  if (draft.file) unlink(draft.name.c_str());
  ThrowWriteError(reason, file);
}

fs::path WriteNewFileAtomically(const fs::path& folder, const std::function<std::string(int)>& nameOf,
                                std::string_view bytes) {
  std::error_code ignored;  // A folder that cannot be made shows when the draft is opened.
  fs::create_directories(folder, ignored);
  RemoveStaleDraftsOnce(folder);
  // As a new file of the user's that other programs show.
  const Draft draft = WriteDraft(folder / nameOf(1), bytes, 0644);
  if (!draft.file) ThrowWriteError(errno, folder / nameOf(1));
  fs::path name;
  for (int number = 1; number <= kMostNamesTried; ++number) {
    name = folder / nameOf(number);
    if (TakeFreeName(draft.name, name)) {
      // Without a synced folder the picture is still whole under its name, so the save stands.
      SyncFolderOf(name);
      return name;
    }
    if (errno != EEXIST) break;
  }
  const int reason = errno;
  unlink(draft.name.c_str());
  ThrowWriteError(reason, name);
}

void RemoveStaleDrafts(const fs::path& folder) {
  ForEachIn(folder, [](const fs::path& entry) {
    if (IsDraftName(entry.filename().string()) && RemoveUnheld(entry, false))
      Log::Info("Removed the draft {} that a run left when it was stopped", entry.string());
  });
}

std::string FolderError(const fs::path& folder, const std::error_code& error) {
  if (error != std::errc::file_exists) return error.message();
  for (fs::path link = folder; !link.empty() && link != link.root_path(); link = link.parent_path()) {
    std::error_code unreadable;
    if (fs::is_symlink(fs::symlink_status(link, unreadable)) && !fs::exists(link, unreadable))
      return fmt::format("{} is a link to {}, which is not there", link.string(),
                         fs::read_symlink(link, unreadable).string());
  }
  return error.message();
}

void ForEachIn(const fs::path& folder, const std::function<void(const fs::path&)>& visit) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator(); entry.increment(error))
    visit(entry->path());
}

bool SyncFolderOf(const fs::path& file) {
  const fs::path folder = file.parent_path();
  const FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened && fsync(opened.Number()) == 0) return true;
  const int reason = errno;
  Log::Error("The folder {} cannot be synced, so a power loss may lose {}: {}", folder.string(),
             file.filename().string(), std::strerror(reason));
  return false;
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
  const fs::path scratch = ScratchFolder();
  ForEachIn(scratch, [](const fs::path& entry) {
    if (IsRandomPart(entry.filename().string())) RemoveUnheld(entry, true);
  });
  // A sweep of another process that took the folder before it was held is rare; the next name is tried then.
  for (int tries = 0; tries < 100 && !hold_; ++tries) {
    std::string name = scratch / "XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    FileDescriptor opened(open(name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (Hold(opened, name)) {
      held_ = name;
      hold_ = std::move(opened);
    }
  }
  if (!hold_) throw std::system_error(EAGAIN, std::generic_category(), "cannot hold a folder in " + scratch.string());
  path_ = held_ / "folder";
  if (mkdir(path_.c_str(), 0700) != 0) {
    const int reason = errno;
    std::error_code ignored;
    fs::remove_all(held_, ignored);
    throw std::system_error(reason, std::generic_category(), "cannot make " + path_.string());
  }
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(held_, ignored);
}

}  // namespace nuvo
