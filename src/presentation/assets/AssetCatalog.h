#pragma once

#include <map>
#include <string>

#include "engine/core/Json.h"

namespace nuvo {

/// Which bundle holds each resource, and under what name.
class AssetCatalog {
 public:
  struct Entry {
    std::string name, bundle;
  };

  AssetCatalog() = default;
  /// From {"assetbundle_set": [{"path", "asset_set": [{"path", "name"}]}]}. What has another shape is left out; of two
  /// entries for a path the later counts.
  explicit AssetCatalog(const Json& document);

  /// Empty texts for a path that is not listed.
  Entry operator[](const std::string& assetPath) const;

 private:
  std::map<std::string, Entry> index_;
};

}  // namespace nuvo
