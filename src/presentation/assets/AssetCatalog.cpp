/*
 * Flattens the nested catalogue document into one map from an asset's path to its name and bundle,
 * so a lookup needs no JSON.
 */
#include "presentation/assets/AssetCatalog.h"

namespace nuvo {
namespace {

// Answers null for a missing key or a non-object; looping over null runs zero times.
Json Member(const Json& object, const char* key) { return object.is_object() ? object.value(key, Json()) : Json(); }

std::string Text(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.is_null() ? "" : JsonText(value);
}

}  // namespace

AssetCatalog::AssetCatalog(const Json& document) {
  for (const Json& bundle : Member(document, "assetbundle_set"))
    for (const Json& asset : Member(bundle, "asset_set"))
      index_[Text(Member(asset, "path"))] = {Text(Member(asset, "name")), Text(Member(bundle, "path"))};
}

// Uses `find` because the map's own `[]` would insert unknown paths.
AssetCatalog::Entry AssetCatalog::operator[](const std::string& assetPath) const {
  const auto found = index_.find(assetPath);
  return found == index_.end() ? Entry() : found->second;
}

}  // namespace nuvo
