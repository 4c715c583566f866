#include "engine/platform/Gallery.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ranges>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"

namespace nuvo {

namespace fs = std::filesystem;

namespace {

fs::path Home() {
  const char* home = std::getenv("HOME");
  return home && *home == '/' ? fs::path(home) : fs::path();
}

fs::path ConfigFolder() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/') return config;
  return Home().empty() ? fs::path() : Home() / ".config";
}

/// The value of `XDG_PICTURES_DIR="$HOME/Pictures"`; only a path below $HOME or an absolute one counts.
fs::path PicturesFromUserDirs(std::string_view lines) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  for (const auto part : std::views::split(lines, '\n')) {
    std::string_view line(part.begin(), part.end());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
    if (!line.starts_with(kKey)) continue;
    std::string_view value = line.substr(kKey.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.starts_with("$HOME/")) return Home() / value.substr(6);
    if (value.starts_with('/')) return fs::path(value);
  }
  return {};
}

bool IsPicture(const fs::path& file) {
  const std::string extension = ToLower(file.extension().string());
  return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

/// Letters, digits, blanks, dashes and underscores; anything else becomes an underscore.
std::string CleanTitle(std::string_view title) {
  std::string clean;
  for (const char c : title) clean += std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' ? c : '_';
  return clean.empty() ? "Picture" : clean;
}

/// Opens a new file of a free name, so that two saves never meet in one.
FileDescriptor ClaimFreeName(const fs::path& folder, const std::string& title, const std::string& extension,
                             fs::path& claimed) {
  for (int number = 1; number < 10000; ++number) {
    claimed = folder / (number == 1 ? title + extension : fmt::format("{} {}{}", title, number, extension));
    FileDescriptor file(::open(claimed.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (file || errno != EEXIST) return file;
  }
  return FileDescriptor();
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(size_t(written));
  }
  return ::fsync(file) == 0;
}

}  // namespace

fs::path PicturesFolder() {
  if (const fs::path config = ConfigFolder(); !config.empty()) {
    if (const auto lines = ReadFile(config / "user-dirs.dirs")) {
      if (fs::path folder = PicturesFromUserDirs(*lines); !folder.empty()) return folder.lexically_normal();
    }
  }
  return Home().empty() ? fs::path() : Home() / "Pictures";
}

fs::path GalleryFolder() {
  const fs::path pictures = PicturesFolder();
  return pictures.empty() ? pictures : pictures / "Nuvo";
}

bool SaveToGallery(const fs::path& picture, std::string_view title) {
  const std::optional<std::string> bytes = IsPicture(picture) ? ReadFile(picture) : std::nullopt;
  if (!bytes) {
    Log::Error("There is no picture {} to save to the gallery", picture.string());
    return false;
  }
  const fs::path folder = GalleryFolder();
  std::error_code error;
  if (folder.empty() || (fs::create_directories(folder, error), error)) {
    Log::Error("There is no pictures folder to save in{}", error ? ": " + error.message() : "");
    return false;
  }
  fs::path target;
  const FileDescriptor file = ClaimFreeName(folder, CleanTitle(title), picture.extension().string(), target);
  if (!file || !WriteAll(file.Number(), *bytes)) {
    Log::Error("Cannot save the picture {}: {}", target.string(), std::strerror(errno));
    if (file) fs::remove(target, error);
    return false;
  }
  Log::Info("Saved the picture {}", target.string());
  return true;
}

std::vector<fs::path> GalleryPictures() {
  struct Found {
    fs::path file;
    fs::file_time_type time;
  };
  std::vector<Found> found;
  for (const fs::path& folder : {PicturesFolder(), GalleryFolder()}) {
    std::error_code error;
    if (folder.empty()) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
      std::error_code unreadable;
      if (!entry.is_regular_file(unreadable) || !IsPicture(entry.path())) continue;
      found.push_back({entry.path(), entry.last_write_time(unreadable)});
    }
  }
  std::ranges::stable_sort(found, std::greater{}, &Found::time);
  std::vector<fs::path> files;
  for (Found& picture : found) files.push_back(std::move(picture.file));
  return files;
}

}  // namespace nuvo
