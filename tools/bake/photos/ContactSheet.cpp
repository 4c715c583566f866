/*
 * Draws each requested sheet as a grid of photographs of dressed dolls. Sitters decides who is on
 * the sheet, Outfit turns each sitter into item ids, the Studio dresses, poses and photographs
 * her, and Paste joins the photos into one opaque bitmap. One Studio serves all the sheets, so
 * each sitter has to be dressed before her skin and pose are set.
 */
#include "tools/bake/photos/ContactSheet.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "tools/bake/photos/Studio.h"

namespace nuvo::bake {
namespace {

constexpr std::array<uint8_t, 4> kPaper{253, 232, 243, 255};

// Fills the grid row by row. The first photo sets the size of every cell, so all photos must share
// it, and at(0) throws if there are none. Rows are rounded up: 7 photos in 3 columns make (7 + 2)
// / 3 = 3 rows.
Bitmap Paste(const std::vector<Bitmap>& photos, int columns) {
  const int width = photos.at(0).width, height = photos[0].height, rows = (int(photos.size()) + columns - 1) / columns;
  Bitmap sheet{width * columns, height * rows};
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      const size_t index = y / height * columns + x / width;
      // Cells after the last photo show plain paper.
      const uint8_t* pixel =
          index < photos.size() ? &photos[index].rgba[4 * (y % height * width + x % width)] : kPaper.data();
      for (int channel = 0; channel < 3; ++channel) {
        // Blends the photo over the paper by its alpha, in signed arithmetic: 53 at alpha 128 over
        // 253 gives 253 + (-200 * 128 / 255) = 153.
        sheet.rgba.push_back(kPaper[channel] + (pixel[channel] - kPaper[channel]) * pixel[3] / 255);
      }
      sheet.rgba.push_back(255);
    }
  }
  return sheet;
}

/// The sheet's "dolls", or one for each design of its "shelves", or one for each clip that its "clips" has.
Table Sitters(const Table& sheet, const Studio& studio, const fs::path& content) {
  Table sitters = sheet.value("dolls", Table::array());
  for (const std::string& shelf : sheet.value("shelves", std::vector<std::string>())) {
    std::string design;
    for (const Item& item : studio.Items()) {
      if (item.shelf != shelf || !(item.settings.contains("pieces") || item.settings.contains("texture"))) continue;
      // Takes the first item of each run with the same design, so designs A, A, B give two
      // sitters. Items of one design must be neighbours, or the design comes up again.
      if (std::exchange(design, item.design) != item.design) sitters.push_back({{"adding", {item.id}}});
    }
  }
  if (const std::string doll = sheet.value("clips", ""); !doll.empty()) {
    const Table file = ReadTable(content / "wardrobe/clips" / (doll + ".jsonc"));
    for (const auto& [name, clip] : file.at("clips").items()) {
      if (name.starts_with(sheet.value("prefix", ""))) sitters.push_back({{"clip", doll + "/" + name}});
    }
  }
  return sitters;
}

/// An item replaces what she wears of its category, and a dress her top and bottom.
std::vector<std::string> Outfit(const Table& sitter, const Table& outfits, const Studio& studio) {
  Table ids = sitter.contains("wearing") ? Named(outfits, sitter["wearing"], "outfit") : Table::array();
  for (const Table& id : sitter.value("adding", Table::array())) ids.push_back(id);
  std::map<std::string, std::string> worn;
  for (const std::string id : ids) {
    const auto item = std::ranges::find(studio.Items(), id, &Item::id);
    // A later id of the same category overwrites the earlier one. An unknown id is kept under its
    // own name, so that Studio::Dress meets it and throws with that name.
    worn[item == studio.Items().end() ? id : item->settings.value("category", "")] = id;
  }
  if (worn.contains("Dressup_Dress")) worn.erase("Dressup_Top"), worn.erase("Dressup_Bottom");
  std::vector<std::string> outfit;
  // The map hands the ids out in alphabetical order of category, not in the order in which they
  // were listed.
  for (const auto& [category, id] : worn) outfit.push_back(id);
  return outfit;
}

}  // namespace

void WriteContactSheets(const fs::path& content, const fs::path& baked, std::span<const fs::path> files) {
  const Table book = ReadTable(content / "wardrobe/sheets.jsonc");
  Studio studio(content, baked);
  for (const fs::path& file : files) {
    const Table& sheet = Named(book.at("sheets"), file.stem().string(), "sheet");
    std::vector<Bitmap> photos;
    size_t seated = 0;
    for (const Table& own : Sitters(sheet, studio, content)) {
      // The sitter's own keys override the sheet's, so a doll may have her own "wearing", "view",
      // "moments" or "turns".
      Table sitter = sheet;
      sitter.update(own);
      // Dressing builds a new doll, so it has to come before the skin and the pose.
      studio.Dress(Outfit(sitter, book.at("outfits"), studio));
      // The dolls of a sheet take its "skins" in turn.
      if (const Table skins = sheet.value("skins", Table::array()); !skins.empty())
        studio.SetSkin(skins[seated++ % skins.size()]);
      const glm::vec2 view = VectorOr(sitter, "view");
      for (const float moment : sitter.value("moments", std::vector<float>{0})) {
        // The pose holds for all the turns of a moment, so 2 moments and 3 turns give six photos,
        // with the turns of one moment side by side.
        if (sitter.contains("clip")) studio.Pose(sitter["clip"], moment);
        for (const float turn : sitter.value("turns", std::vector<float>{0})) {
          photos.push_back(studio.Photograph(
              {.size = glm::vec2(ToVector(sheet.at("size"))), .turn = turn, .middle = view.x, .span = view.y}));
        }
      }
    }
    if (!(std::ofstream(file, std::ios::binary) << EncodePng(Paste(photos, sheet.at("columns"))))) {
      throw std::runtime_error("cannot write " + file.string());
    }
  }
}

}  // namespace nuvo::bake
