#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nuvo {

/// The file's bytes, or nothing when it is missing, unreadable or not a regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces the file so that a crash or a full disk leaves either the old bytes or the new ones. Missing folders are
/// made. Throws std::system_error, naming the file.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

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

/// A fresh, empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace nuvo
