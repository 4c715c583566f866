/*
 * Holds a collectible's record and the model that looks it up by id. The record has no index to
 * sort by, so the full list goes by id instead.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/items/ItemConfigData.h"
#include "data/models/ConfigModel.h"

namespace nuvo {

struct CollectibleConfigData {
  std::string id;
  std::string name;
  std::vector<AssetData> assets;
  GenericProperties properties;

  static const char* GetTableName() { return "collectible_config"; }
  const std::string& GetId() const { return id; }
  std::string ToLogString() const;
};
NUVO_RECORD(CollectibleConfigData, id, name, assets, properties);

class CollectibleConfigModel : public ConfigModel<CollectibleConfigData> {
 public:
  const std::string& GetName(std::string_view id) const { return GetConfig(id).name; }
  const std::vector<AssetData>& GetAssets(std::string_view id) const { return GetConfig(id).assets; }
  // The list is const, while the getters of GenericPropertyListExtensions may append to theirs, so
  // reading through them takes a copy.
  const GenericProperties& GetProperies(std::string_view id) const { return GetConfig(id).properties; }
  /// By id, alphabetically.
  std::vector<CollectibleConfigData> GetAllCollectible() const;
};

}  // namespace nuvo
