/*
 * Loads bundles without making the caller wait: LoadBundle returns an unfinished load, and Begin,
 * run by the frame loop, chooses between a local file, a kept download and a new one. Each of
 * these paths fills in either the bundle or the error before it calls Finish.
 */
#include "engine/resources/BundleCache.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Http.h"

namespace nuvo {
namespace {

constexpr std::string_view kFileScheme = "file://";

/// A hash (FNV-1a, which is the same in every run), so that no address has a say in where its file goes.
std::filesystem::path CacheFile(std::string_view address, int version) {
  // The letters are unsigned so that bytes above 127 hash alike on every platform. The address "a"
  // at version 3 gives af63dc4c8601ec8c-3; another hash or format would orphan the files already
  // kept.
  uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char letter : address) hash = (hash ^ letter) * 0x100000001b3;
  return BundleFolder() / fmt::format("{:016x}-{}.{}", hash, version, Bundle::kExtension);
}

// Clearing the error matters after a damaged kept copy, whose message would otherwise outlast a
// good download.
bool Parse(BundleLoad& load, std::string_view source, std::string_view bytes) {
  try {
    load.bundle = Bundle::Parse(bytes);
    load.error.clear();
  } catch (const std::exception& error) {
    load.error = fmt::format("{}: {}", source, error.what());
  }
  return load.bundle != nullptr;
}

void ReadLocal(BundleLoad& load, std::string_view path) {
  if (const auto bytes = ReadFile(path))
    Parse(load, path, *bytes);
  else
    load.error = fmt::format("{}: it cannot be read", path);
  load.Finish();
}

// Looks once and, if the request is still running, queues itself again; the captured pointers keep
// load and request alive meanwhile. Only a body that has parsed is written to disk.
void AwaitDownload(std::shared_ptr<BundleLoad> load, std::shared_ptr<HttpRequest> request, std::filesystem::path file) {
  load->SetProgress(request->Progress());
  if (!request->IsDone()) return Frame::Once(Phase::Platform, [=] { AwaitDownload(load, request, file); });
  if (!request->Succeeded()) {
    load->error = fmt::format("{}: {}", request->url, request->error.empty() ? request->StatusLine() : request->error);
  } else if (Parse(*load, request->url, request->body)) {
    try {
      WriteFileAtomically(file, request->body);
    } catch (const std::system_error& error) {
      Log::Warning("A bundle cannot be kept for next time: {}", error.what());
    }
  }
  load->Finish();
}

void Begin(const std::shared_ptr<BundleLoad>& load, const std::string& address, int version) {
  if (address.starts_with(kFileScheme)) return ReadLocal(*load, address.substr(kFileScheme.size()));
  if (address.starts_with('/')) return ReadLocal(*load, address);

  const std::filesystem::path file = CacheFile(address, version);
  if (const auto kept = ReadFile(file)) {
    if (Parse(*load, file.native(), *kept)) return load->Finish();
    Log::Warning("Downloading a damaged bundle again. {}", load->error);
  }
  AwaitDownload(load, Fetch({.url = address}), file);
}

}  // namespace

std::shared_ptr<BundleLoad> LoadBundle(const std::string& address, int version) {
  const auto load = std::make_shared<BundleLoad>();
  load->bound = {Log::Format("the bundle {:.200}", address).str(), kDownloadBoundSeconds, Bound::Clock::Real};
  // The lambda holds its own copy of the address, as the caller's string may be gone by then.
  Frame::Once(Phase::Platform, [=] { Begin(load, address, version); });
  return load;
}

void ClearBundleCache() {
  std::error_code ignored;
  std::filesystem::remove_all(BundleFolder(), ignored);
}

}  // namespace nuvo
