/*
 * Downloads the shelf's index and icons and keeps copies in the cache folder. The index asks the
 * network first, so that it is fresh, and falls back on the copy; an icon asks the cache first,
 * because its version is part of the file name. Both read the data before storing it, so that an
 * unreadable reply does not replace a good copy.
 */
#include "publishing/shelf/NuvoAdDownloadManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Http.h"
#include "engine/render/Texture.h"

namespace nuvo::NuvoAdDownloadManager {
namespace {

// 4 << 20 is 4,194,304 bytes, the limit for one download.
constexpr size_t kLargestFile = 4 << 20;
constexpr int kLargestIconPixels = 2048;

void Warn(std::string_view what) {
  Log::Warning("NuvoCommon.EmbeddedAdvertising.NuvoAdDownloadManager->DownloadIndexData: {}", what);
}

/// ".../icon.png" with "3" is "icon_3.png". The address is a stranger's, so only plain characters reach the name.
std::filesystem::path CacheFile(std::string_view url, std::string_view suffix) {
  // The query goes first, since it may itself hold a slash. With "icon.png?a=1" and "3", the name
  // is "icon.png" and then "icon_3.png"; a name without a dot gets the suffix at its end.
  url = url.substr(0, url.find_first_of("?#"));
  std::string name(url.substr(url.rfind('/') + 1).substr(0, 100));
  for (char& letter : name)
    if (!std::isalnum(static_cast<unsigned char>(letter)) && letter != '.' && letter != '-') letter = '_';
  return CacheFolder() / name.insert(std::min(name.rfind('.'), name.size()), fmt::format("_{}", suffix));
}

/// Leaves `bytes` empty after a failure.
Routine Download(std::string url, std::optional<std::string>* bytes) {
  const auto request = Fetch({.url = url, .maxBytes = kLargestFile, .followRedirects = true});
  co_await request;
  if (request->Succeeded()) *bytes = std::move(request->body);
  if (!*bytes) Warn(fmt::format("www error [{}]", request->error.empty() ? request->StatusLine() : request->error));
}

void Keep(const std::filesystem::path& file, std::string_view bytes) {
  try {
    WriteFileAtomically(file, bytes);
  } catch (const std::system_error& error) {
    Warn(error.what());
  }
}

std::optional<NuvoAdIndexData> ReadIndex(const std::optional<std::string>& text) {
  if (!text) return {};
  const auto json = TryParseJson(*text);
  if (!json || !json->is_object()) {
    Log::Warning("{:.200}", *text);
    Warn("json parse failed.");
    return {};
  }
  auto index = NuvoAdIndexData::PhaseData(*json);
  if (!index) Warn("index data parse failed.");
  return index;
}

std::shared_ptr<Texture> ReadImage(const std::optional<std::string>& bytes) {
  const auto size = bytes ? MeasurePicture(*bytes) : std::nullopt;
  // Measured before decoding, so that a small file claiming a huge picture is not unpacked: 2048
  // by 2048 passes, 2049 by 10 does not.
  auto pixels = size && std::max(size->x, size->y) <= kLargestIconPixels ? DecodePicture(*bytes) : std::nullopt;
  return pixels ? Texture::Create(std::move(*pixels)) : nullptr;
}

}  // namespace

Routine DownloadIndexData(std::string pUrl, std::function<void(std::optional<NuvoAdIndexData>)> callback) {
  const auto file = CacheFile(pUrl, "");
  std::optional<std::string> text;
  // `text` lives in this routine's frame, which outlasts the awaited download that writes to it.
  co_await Download(pUrl, &text);
  auto index = ReadIndex(text);
  if (index) Keep(file, *text);
  callback(index ? std::move(index) : ReadIndex(ReadFile(file)));
}

Routine DownloadImage(std::string pUrl, int pVersion, std::function<void(std::shared_ptr<Texture>)> callback) {
  const auto file = CacheFile(pUrl, std::to_string(pVersion));
  // A cached copy that no longer decodes counts as missing and is fetched anew.
  auto image = ReadImage(ReadFile(file));
  if (!image) {
    std::optional<std::string> bytes;
    co_await Download(pUrl, &bytes);
    if ((image = ReadImage(bytes))) Keep(file, *bytes);
  }
  callback(std::move(image));
}

}  // namespace nuvo::NuvoAdDownloadManager
