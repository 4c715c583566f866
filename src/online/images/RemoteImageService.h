#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/flow/Inject.h"
#include "engine/flow/RoutineHost.h"

namespace nuvo {

class HttpRequest;
class Texture;
struct AssetData;

/// Fetches pictures over http and https, and keeps a copy of each in the data folder for the next time.
class RemoteImageService : public Injectable {
 public:
  using Request = std::shared_ptr<HttpRequest>;

  /// The connection settings "storageServer" and "storageBucketId", joined.
  std::string StorageUrl() const;
  /// An Image holds an address, a ServerImage a path in the storage bucket.
  Request LoadRemoteImage(const AssetData& assetData);
  /// A copy that is no picture any more is deleted, so the next call downloads again.
  Request getCachedRequest(const std::string& url);

  /// Waits for the request, and calls `show` if it brought a picture.
  static Routine WhenLoaded(Request request, std::function<void(std::shared_ptr<Texture>)> show);

 private:
  static Routine MaintainCache(Request request, std::filesystem::path file, bool fromCache);

  RoutineHost routines_;
};

}  // namespace nuvo
