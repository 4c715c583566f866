/*
 * Holds the record of an item category and a model that looks such records up by id. The
 * single-field getters pass through GetConfig and answer references into its result or, for the
 * index, a copy.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/items/ItemConfigData.h"
#include "data/models/ConfigModel.h"

namespace nuvo {

struct CategoryConfigData {
  std::string id;
  std::string name;
  GameElements restrictions;
  std::vector<AssetData> assets;
  GenericProperties properties;
  int index = 0;

  static const char* GetTableName() { return "category_config"; }
  const std::string& GetId() const { return id; }
  std::string ToLogString() const;
};
NUVO_RECORD(CategoryConfigData, id, name, restrictions, assets, properties, index);

class CategoryConfigModel : public ConfigModel<CategoryConfigData> {
 public:
  const std::string& GetName(std::string_view id) const { return GetConfig(id).name; }
  int GetIndex(std::string_view id) const { return GetConfig(id).index; }
  const GameElements& GetRestrictions(std::string_view id) const { return GetConfig(id).restrictions; }
  const std::vector<AssetData>& GetAssets(std::string_view id) const { return GetConfig(id).assets; }
  // These are copies, sorted by `index`, so changing them leaves the model as it is.
  std::vector<CategoryConfigData> GetAllCategories() const { return ByIndex(); }
};

}  // namespace nuvo
