/*
 * Loads pictures by address, from a file in the data folder if there is one and from the network
 * otherwise. getCachedRequest starts the fetch and returns the request without waiting for it,
 * while MaintainCache waits on that same shared request to save or delete the file. Callers await
 * it themselves, for instance through WhenLoaded, which decodes the bytes again for its own use.
 */
#include "online/images/RemoteImageService.h"

#include <boost/uuid/name_generator_sha1.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <system_error>

#include "data/items/AssetData.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Http.h"
#include "engine/render/Texture.h"
#include "online/connection/ConnectionSettings.h"

namespace nuvo {
namespace {

/// Named by a hash of the whole address, which is outside input.
std::filesystem::path CacheFileOf(const std::string& url) {
  // The name depends on the address alone, so a later run finds the same file. The hash has a
  // fixed length and no path separators, whatever the address contains.
  const boost::uuids::name_generator_sha1 hash(boost::uuids::ns::url());
  return DataFolder() / ("picture-" + to_string(hash(url)));
}

std::shared_ptr<Texture> PictureOf(const HttpRequest& request) {
  return request.Succeeded() ? Texture::FromBytes(request.body, request.url) : nullptr;
}

}  // namespace

std::string RemoteImageService::StorageUrl() const {
  const std::string server = ConnectionSetting("storageServer"), bucketId = ConnectionSetting("storageBucketId");
  if (!bucketId.empty()) return server + "/" + bucketId;
  Log::Error("RemoteImageService: Cannot fetch image from storage, bucket Id is not defined");
  return server;
}

RemoteImageService::Request RemoteImageService::LoadRemoteImage(const AssetData& assetData) {
  if (assetData.assetType == AssetType::Image) return getCachedRequest(assetData.value);
  if (assetData.assetType == AssetType::ServerImage) return getCachedRequest(StorageUrl() + "/" + assetData.value);
  Log::Error("RemoteImageService: Attempting to loading remote image which is not of ServerImage type");
  return getCachedRequest("");
}

RemoteImageService::Request RemoteImageService::getCachedRequest(const std::string& url) {
  const std::filesystem::path file = CacheFileOf(url);
  const std::string fileUrl = "file://" + file.string();
  std::error_code unreadable;
  // With an error code, exists does not throw for a file it cannot check: that file counts as
  // missing and the picture is downloaded.
  const bool fromCache = std::filesystem::exists(file, unreadable);
  if (fromCache) Log::Info("RemoteImageService - TRYING FROM CACHE {}  file {}", url, fileUrl);
  // Local files are allowed only when the address was built here from the cache file. A file
  // address passed in by a caller does not get that permission.
  const Request request =
      Fetch({.url = fromCache ? fileUrl : url, .followRedirects = true, .allowLocalFile = fromCache});
  routines_.Run(MaintainCache(request, file, fromCache));
  return request;
}

// The parameters are taken by value because the routine goes on after getCachedRequest has
// returned.
Routine RemoteImageService::MaintainCache(Request request, std::filesystem::path file, bool fromCache) {
  co_await request;
  // Decoding comes before writing, so an error page sent with a successful answer is not kept as a
  // picture.
  if (!PictureOf(*request)) {
    std::error_code ignored;
    if (fromCache) std::filesystem::remove(file, ignored);
    Log::Info("RemoteImageService - WWW ERROR {}", request->error.empty() ? "Not a picture" : request->error);
  } else if (fromCache) {
    Log::Info("RemoteImageService - SUCCESS CACHE LOAD OF {}", request->url);
  } else {
    Log::Info("RemoteImageService - SAVING DOWNLOAD  {} to {}", request->url, file.string());
    WriteFileAtomically(file, request->body);
    Log::Info("RemoteImageService - SAVING DONE  {} to {}", request->url, file.string());
  }
}

Routine RemoteImageService::WhenLoaded(Request request, std::function<void(std::shared_ptr<Texture>)> show) {
  co_await request;
  if (auto picture = PictureOf(*request)) show(std::move(picture));
}

}  // namespace nuvo
