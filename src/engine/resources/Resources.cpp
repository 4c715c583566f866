#include "engine/resources/Resources.h"

#include <malloc.h>

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"

namespace nuvo {
namespace {

namespace fs = std::filesystem;

/// A scene goes on loading and freeing for a while after it has come, and the drawing keeps what it frees for its next
/// frame (see AdoptContext), so what a scene has let go of would otherwise stay with the process for good.
constexpr double kTrimDelay = 1;

struct Library {
  /// A folder's files: from the relative name in lower case to the name as it is.
  using Listing = std::map<std::string, std::string>;

  std::vector<fs::path> folders{Resources::DefaultFolder()};
  std::vector<Listing> listings;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded;
  /// When to hand freed memory back, if it is due.
  std::optional<double> trimAt;

  const Listing& ListingOf(size_t index) {
    while (listings.size() <= index) listings.push_back(Scan(folders[listings.size()]));
    return listings[index];
  }

  static Listing Scan(const fs::path& folder) {
    Listing listing;
    const size_t prefix = (folder / "").native().size();
    std::error_code error;
    for (fs::recursive_directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
      const std::string name = file->path().native().substr(prefix);
      // Streaming assets are many, and are opened by their file names.
      if (name == "StreamingAssets") file.disable_recursion_pending();
      listing.emplace(ToLower(name), name);
    }
    return listing;
  }
};

}  // namespace

std::shared_ptr<TextResource> TextResource::LoadResource(const std::string& path) {
  auto text = Resources::Read(path, {".txt", ".json", ".html"});
  return text ? std::make_shared<TextResource>(TextResource{std::move(*text)}) : nullptr;
}

namespace Resources {

void SetFolders(std::vector<fs::path> folders) { Service<Library>() = {std::move(folders)}; }

const std::vector<fs::path>& Folders() { return Service<Library>().folders; }

fs::path DefaultFolder() {
  std::error_code error;
  const fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path();
  const fs::path installed = home.parent_path() / "share/nuvo/content";
  return !fs::exists(home / "content", error) && fs::exists(installed, error) ? installed : home / "content";
}

std::optional<fs::path> FindFile(std::string_view path, std::initializer_list<std::string_view> extensions) {
  Library& library = Service<Library>();
  const std::string key = ToLower(path);
  for (size_t index = 0; index < library.folders.size(); ++index) {
    const Library::Listing& listing = library.ListingOf(index);
    for (const std::string_view extension : extensions)
      if (const auto file = listing.find(key + std::string(extension)); file != listing.end())
        return library.folders[index] / file->second;
  }
  return {};
}

std::optional<std::string> Read(std::string_view path, std::initializer_list<std::string_view> extensions) {
  const auto file = FindFile(path, extensions);
  return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  Library& library = Service<Library>();
  const std::string prefix = folder.empty() ? "" : ToLower(folder) + "/";
  std::vector<std::string> paths;
  for (size_t index = 0; index < library.folders.size(); ++index)
    for (const auto& [key, name] : library.ListingOf(index))
      if (key.starts_with(prefix) && key.ends_with(extension))
        paths.push_back(name.substr(0, name.size() - extension.size()));
  std::ranges::sort(paths);
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

std::shared_ptr<void> LoadCached(const std::type_info& type, std::string_view path,
                                 std::shared_ptr<void> (*load)(const std::string&)) {
  auto& loaded = Service<Library>().loaded;
  const std::pair<std::type_index, std::string> key{type, ToLower(path)};
  if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
  try {
    std::shared_ptr<void> resource = load(std::string(path));
    if (resource) loaded[key] = resource;
    return resource;
  } catch (const std::exception& error) {
    Log::Error("Cannot load {}: {}", path, error.what());
    return nullptr;
  }
}

namespace {

void TrimWhenDue() {
  Frame::Once(Phase::EndOfFrame, [] {
    std::optional<double>& due = Service<Library>().trimAt;
    if (!due) return;
    if (Time::ExactReal() < *due) return TrimWhenDue();
    due.reset();
    malloc_trim(0);
  });
}

}  // namespace

void UnloadUnused() {
  Library& library = Service<Library>();
  // Again and again, because a resource may hold others.
  while (std::erase_if(library.loaded, [](const auto& entry) { return entry.second.use_count() == 1; })) {
  }
  const bool waiting = library.trimAt.has_value();
  library.trimAt = Time::ExactReal() + kTrimDelay;
  if (!waiting) TrimWhenDue();
}

}  // namespace Resources
}  // namespace nuvo
