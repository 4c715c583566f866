#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Describe.h"

namespace nuvo {

enum class AssetType { Image, Template, String, ServerImage };
NUVO_ENUM(AssetType, Image, Template, String, ServerImage);

/// A record's reference to a resource.
struct AssetData {
  /// Its role within the record; for a wearable, the name of a DressAssetType.
  std::string id;
  AssetType assetType = AssetType::Image;
  std::string value;

  std::string ToString() const;
};
NUVO_RECORD(AssetData, id, assetType, value);

/// Where the bundle paths of the catalogue's wearables start.
std::filesystem::path ItemsFolder();
/// Whether a bundle's path in the catalogue stays inside the items' folder. A server can replace the catalogue, so its
/// paths are not trusted.
bool StaysInItemsFolder(const std::string& path);

}  // namespace nuvo
