/*
 * Finds the user's pictures folder from the environment and the desktop's settings, copies saved
 * pictures into a folder below it, and lists the ones there that can be shown. GalleryFolder
 * builds on PicturesFolder, and an empty path from either means that no home was found, so callers
 * test for it before touching the disk. Listing and measuring both judge a file through
 * PictureFile, which reads only its start and end. Nothing is cached: each call looks at the
 * environment and the disk again.
 */
#include "engine/platform/Gallery.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <ranges>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"

namespace nuvo {

namespace fs = std::filesystem;

namespace {

// A relative HOME counts as none, since it would lead elsewhere whenever the working directory
// changed.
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
    // A value of any other form does not end the search: the loop goes on to later lines, and the
    // first usable one wins.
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
  // Works byte by byte, so "../x" becomes "___x": with neither dots nor slashes left, the title
  // can't leave the folder or name a hidden file.
  std::string clean;
  for (const char c : title) clean += std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' ? c : '_';
  return clean.empty() ? "Picture" : clean;
}

/// A file of the pictures folders, judged without reading it whole.
class PictureFile {
 public:
  // Opening at the end makes tellg() give the size. A file that can't be opened keeps size 0,
  // which ShownSize turns down.
  explicit PictureFile(const fs::path& file) : in_(file, std::ios::binary | std::ios::ate) {
    size_ = in_ ? std::streamoff(in_.tellg()) : 0;
  }

  /// Its sides if it is a whole PNG or JPEG, its end included, of at most kMostPictureBytes, whose header gives sides
  /// that a texture takes.
  std::optional<IVec2> ShownSize() {
    if (size_ < 1 || std::uintmax_t(size_) > kMostPictureBytes || !IsWhole()) return std::nullopt;
    // A PNG's size is in its first bytes, a JPEG's after the notes and small pictures that cameras put first; once
    // the bytes read give a size, the rest is not read whatever that size is.
    for (const std::streamoff header : {4 << 10, 64 << 10, 1 << 20}) {
      // A file of 10,000 bytes is read as 4,096 bytes, then as all 10,000; if those give no size
      // either, the next line stops, as 65,536 would add nothing.
      const std::string start = Read(0, size_t(std::min(size_, header)));
      if (ReadPictureSize(start)) return MeasurePicture(start);
      if (header >= size_) return std::nullopt;
    }
    return std::nullopt;
  }

 private:
  std::string Read(std::streamoff from, size_t count) {
    std::string bytes(count, '\0');
    // A read that came up short leaves the stream failed, and seekg would then do nothing.
    in_.clear();
    in_.seekg(from);
    // A short read yields an empty string, which equals none of the marks that IsWhole looks for.
    return in_.read(bytes.data(), std::streamsize(count)) ? bytes : std::string();
  }

  bool IsWhole() {
    constexpr std::string_view kPngStart("\x89PNG\r\n\x1a\n", 8), kPngEnd("IEND\xae\x42\x60\x82", 8);
    constexpr std::string_view kJpegStart("\xff\xd8\xff", 3), kJpegEnd("\xff\xd9", 2);
    // Some cameras pad a JPEG after its end.
    constexpr size_t kJpegPadding = 64;
    // Below 16 bytes the PNG's start and end marks would overlap. This also keeps the offset of
    // the end mark from going negative.
    if (size_ < std::streamoff(kPngStart.size() + kPngEnd.size())) return false;
    if (Read(0, kPngStart.size()) == kPngStart)
      return Read(size_ - std::streamoff(kPngEnd.size()), kPngEnd.size()) == kPngEnd;
    if (Read(0, kJpegStart.size()) != kJpegStart) return false;
    const size_t tail = std::min(size_t(size_), kJpegPadding);
    // The end mark may lie anywhere in the last 64 bytes: in a file of 5,000 bytes the search
    // starts at 4,936.
    return Read(size_ - std::streamoff(tail), tail).find(kJpegEnd) != std::string::npos;
  }

  std::ifstream in_;
  std::streamoff size_ = 0;
};

}  // namespace

fs::path PicturesFolder() {
  if (const fs::path config = ConfigFolder(); !config.empty()) {
    if (const auto lines = ReadFile(config / "user-dirs.dirs")) {
      // Without a usable entry in the settings, control falls through to the default below.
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
  // create_directories also returns false for a folder that is there already, so the comma drops
  // its result and tests `error`. With an empty folder it isn't called, and the message gives no
  // reason.
  if (folder.empty() || (fs::create_directories(folder, error), error)) {
    Log::Error("There is no pictures folder to save in{}", error ? ": " + FolderError(folder, error) : "");
    return false;
  }
  const std::string clean = CleanTitle(title), extension = picture.extension().string();
  try {
    // "Sunset" from a .png file tries "Sunset.png", then "Sunset 2.png", and so on.
    const fs::path saved = WriteNewFileAtomically(
        folder,
        [&](int number) { return number == 1 ? clean + extension : fmt::format("{} {}{}", clean, number, extension); },
        *bytes);
    Log::Info("Saved the picture {}", saved.string());
    return true;
  } catch (const std::system_error& failure) {
    Log::Error("Cannot save the picture: {}", failure.what());
    return false;
  }
}

std::vector<fs::path> GalleryPictures() {
  struct Found {
    fs::path file;
    fs::file_time_type time;
  };
  std::vector<Found> found;
  // The second folder lies in the first, but the iteration doesn't go down into subfolders, so its
  // files aren't listed twice.
  for (const fs::path& folder : {PicturesFolder(), GalleryFolder()}) {
    std::error_code error;
    if (folder.empty()) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
      std::error_code unreadable;
      const bool hidden = entry.path().filename().string().starts_with('.');
      // These cheap tests come first, so that only regular files with a picture's extension are
      // opened.
      if (hidden || !entry.is_regular_file(unreadable) || !IsPicture(entry.path())) continue;
      if (!PictureFile(entry.path()).ShownSize()) {
        Log::Warning("{} is not a picture that can be shown", entry.path().string());
        continue;
      }
      // If the time can't be read, it is the earliest possible one, which sorts the picture last.
      found.push_back({entry.path(), entry.last_write_time(unreadable)});
    }
  }
  // Pictures of equal time keep the order in which they were found.
  std::ranges::stable_sort(found, std::greater{}, &Found::time);
  std::vector<fs::path> files;
  for (Found& picture : found) files.push_back(std::move(picture.file));
  return files;
}

std::string JoinAlbumFiles(const std::vector<fs::path>& files) {
  std::string text;
  // Each path is ended by a NUL, the last one too: "a" and "b" give "a\0b\0", and no files give an
  // empty text.
  for (const fs::path& file : files) text.append(file.native()).push_back('\0');
  return text;
}

std::vector<std::string> SplitAlbumFiles(std::string_view text) {
  std::vector<std::string> files;
  // The NUL at the end leaves an empty last piece, which is dropped, so the list comes back as it
  // was joined.
  for (const auto file : std::views::split(text, '\0'))
    if (!file.empty()) files.emplace_back(file.begin(), file.end());
  return files;
}

std::optional<IVec2> AlbumPictureSize(const fs::path& file) {
  std::error_code unreadable;
  // The kind is checked before opening, since opening a named pipe could block.
  return fs::is_regular_file(file, unreadable) ? PictureFile(file).ShownSize() : std::nullopt;
}

}  // namespace nuvo
