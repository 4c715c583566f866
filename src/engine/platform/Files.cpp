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

// Writes a draft beside `file` under a name of its own, so that two writers of one file never rename each other's
// draft away; empty when the draft could not be made.
std::string WriteDraft(const fs::path& file, std::string_view bytes) {
  std::string draft = file.string() + ".XXXXXX";
  const FileDescriptor out(mkostemp(draft.data(), O_CLOEXEC));
  if (!out) return {};
  bool written = true;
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
  const std::string draft = WriteDraft(file, bytes);
  if (!draft.empty() && rename(draft.c_str(), file.c_str()) == 0) return;
  const int reason = errno;
  if (!draft.empty()) unlink(draft.c_str());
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
