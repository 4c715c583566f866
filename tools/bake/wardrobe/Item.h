#pragma once

#include <string>
#include <vector>

#include "tools/bake/wardrobe/Tables.h"

namespace nuvo::bake {

/// One row of the catalogue.
struct Item {
  std::string id;
  /// What its recolours share: the name of its mesh.
  std::string design;
  /// The file it is from, without extension, which is also its bundles' folder.
  std::string shelf;
  /// The shelf's defaults, then the design's own settings, then the recolour's.
  Table settings;

  // Paths within the folder of bundles.
  std::string ModelPath() const { return shelf + "/" + design + ".model.glb"; }
  std::string MaterialPath() const { return shelf + "/" + id + ".material.glb"; }
  std::string IconPath(size_t index) const;

  /// The item_config record of an item with that many materials.
  Table CatalogueRow(size_t materials) const;
};

/// Where bundles go within the baked folder.
inline const fs::path kBundleFolder = "StreamingAssets/assetbundles_android/models";

/// The items of one file of content/wardrobe/items, with a design's recolours next to each other.
std::vector<Item> ReadItems(const fs::path& file);

}  // namespace nuvo::bake
