#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace nuvo {

/// The file's bytes, or nothing when it is missing, unreadable or not a regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces the file so that a crash or a full disk leaves either the old bytes or the new ones. Missing folders are
/// made. Throws std::system_error, naming the file.
///
/// This and WriteNewFileAtomically write to a hidden draft, ".NAME.nuvo-draft-XXXXXX" beside the file, which the writer
/// holds locked until the draft takes its name. The first time a run writes to a folder, RemoveStaleDrafts clears it.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Writes a new file under the first name of `nameOf(1)`, `nameOf(2)`, ... that no file of `folder` has, and never
/// replaces one: the bytes go to a hidden draft in the folder, are synced and only then take the name, so that the name
/// only ever holds the whole file, which all may read. The folder is made when missing. Returns the path taken; throws
/// std::system_error, naming the file. A folder that cannot be synced after the name is taken is logged as an error,
/// and the file still counts as written.
std::filesystem::path WriteNewFileAtomically(const std::filesystem::path& folder,
                                             const std::function<std::string(int)>& nameOf, std::string_view bytes);

/// Removes the drafts of `folder` that no writer holds any more, as a kill or a power loss leaves them: regular files
/// whose name bears the draft's mark. Nothing else is touched, neither a link nor a file of the same shape without the
/// mark, nor a draft that another running copy of the game is writing.
void RemoveStaleDrafts(const std::filesystem::path& folder);

/// Calls `visit` with each entry of the folder, in no order; nothing for a folder that cannot be read, and no more
/// from one that fails midway.
void ForEachIn(const std::filesystem::path& folder, const std::function<void(const std::filesystem::path&)>& visit);

/// Why std::filesystem::create_directories(folder) failed with `error`, in words for the player. Where the system says
/// that a file exists, the folder or one above it may be a link that leads nowhere, which is said instead.
std::string FolderError(const std::filesystem::path& folder, const std::error_code& error);

/// Syncs the folder, so that the names given in it last through a power loss. A folder that cannot be synced is logged
/// as an error that names `file`, which is still whole under its name; false then.
bool SyncFolderOf(const std::filesystem::path& file);

/// Renames a damaged file to a free name ending in ".broken", so that nothing readable in it is lost.
/// Returns the new name, or nothing when the file could not be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

/// An open file or socket, closed with this object.
class FileDescriptor {
 public:
  explicit FileDescriptor(int number = -1) : number_(number) {}
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  ~FileDescriptor();

  int Number() const { return number_; }
  explicit operator bool() const { return number_ >= 0; }

 private:
  int number_;
};

/// A fresh, empty folder that is removed with this object. Each lies in a held folder of its own in "nuvo-UID" below
/// the system's temporary folder, which the user alone may write; making one removes those that no process holds
/// any more, as killed ones leave them, and never one that another process is using.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  /// The held folder; Path() is a folder in it, so that a Profile may lock Path() in turn.
  std::filesystem::path held_;
  std::filesystem::path path_;
  FileDescriptor hold_;
};

}  // namespace nuvo
