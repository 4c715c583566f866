/*
 * Expands a shelf file into items and writes each as a catalogue record. ReadItems layers
 * defaults, design and recolour into one settings table and fills in the index that CatalogueRow
 * later requires.
 */
#include "tools/bake/wardrobe/Item.h"

#include <fmt/format.h>

namespace nuvo::bake {

// Named by id, not design, so recolours that share a mesh keep icons of their own.
std::string Item::IconPath(size_t index) const { return fmt::format("{}/{}.icon{}.glb", shelf, id, index); }

Table Item::CatalogueRow(size_t materials) const {
  Table assets = Table::array();
  const auto add = [&](const char* kind, const std::string& path) {
    assets.push_back({{"id", kind}, {"assetType", 2}, {"value", path}});
  };
  if (settings.contains("pieces")) add("Model", ModelPath());
  // The game makes one slot for each path, and fills them all from the last.
  for (size_t i = 0; i < materials; ++i) add("Material", MaterialPath());
  // A photo yields exactly one icon, whatever "icons" lists.
  const size_t icons = settings.contains("photo") ? 1 : settings.value("icons", Table::array()).size();
  for (size_t i = 0; i < icons; ++i) add("Icon", IconPath(i));
  const int index = settings.at("index");
  const Table properties = {{"person", "nuvo"},
                            {"version", settings.value("version", 1)},
                            {"basicType", index == 0 ? "Basic" : "Normal"},
                            {"colorType", settings.value("colorType", "Default")},
                            {"tag", settings.value("tag", "")},
                            {"scene", settings.value("scene", "")},
                            {"lockDefault", settings.value("lockDefault", 0)}};
  // The properties go in as text: a one-entry array whose "id" holds the dumped table.
  return {{"id", id},
          {"name", settings.value("name", id)},
          {"category", settings.at("category")},
          {"index", index},
          {"assets", assets},
          {"properties", Table::array({{{"id", properties.dump()}}})}};
}

std::vector<Item> ReadItems(const fs::path& file) {
  const Table shelf = ReadTable(file), designs = shelf.value("items", Table::object());
  std::vector<Item> items;
  std::map<std::string, int> counts;
  for (const auto& [design, own] : designs.items()) {
    Table shared = shelf.value("defaults", Table::object());
    shared.merge_patch(own);
    // A design without recolours still yields one item, through a single entry that changes
    // nothing.
    const Table recolors = shared.value("recolors", Table{{"", Table::object()}});
    for (const auto& [suffix, recolor] : recolors.items()) {
      Table settings = shared;
      // A merge patch goes into nested tables, replaces arrays whole and drops a setting that the
      // recolour gives as null.
      settings.merge_patch(recolor);
      settings.emplace("colors", Table::object());
      // Numbers run per category within this file, from 0, which CatalogueRow marks "Basic". An
      // index from the settings is kept, as emplace doesn't overwrite, but the count still moves
      // on.
      settings.emplace("index", counts[settings.at("category")]++);
      items.push_back({design + suffix, design, file.stem().string(), settings});
    }
  }
  return items;
}

}  // namespace nuvo::bake
