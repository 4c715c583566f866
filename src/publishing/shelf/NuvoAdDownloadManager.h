#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/flow/Routine.h"
#include "publishing/shelf/NuvoAdIndexData.h"

namespace nuvo {

class Texture;

/// Fetches the shelf's files, over http and https only, and keeps in the cache folder what could be read. Each routine
/// ends by calling back once, with nothing after a failure.
namespace NuvoAdDownloadManager {

/// From the network, else from the cache.
Routine DownloadIndexData(std::string pUrl, std::function<void(std::optional<NuvoAdIndexData>)> callback);
/// From the cache, else from the network. A higher version passes the older copies by.
Routine DownloadImage(std::string pUrl, int pVersion, std::function<void(std::shared_ptr<Texture>)> callback);

}  // namespace NuvoAdDownloadManager
}  // namespace nuvo
