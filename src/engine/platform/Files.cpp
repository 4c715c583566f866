#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <utility>

namespace nuvo {

namespace fs = std::filesystem;

namespace {

bool WriteAndSync(const fs::path& file, std::string_view bytes) {
  const FileDescriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (!out) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(out.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(out.Number()) == 0;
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
  const fs::path draft = file.string() + ".tmp";
  if (WriteAndSync(draft, bytes) && rename(draft.c_str(), file.c_str()) == 0) return;
  const int reason = errno;
  unlink(draft.c_str());
  throw std::system_error(reason, std::generic_category(), "cannot write " + file.string());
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
