/*
 * Plans the jobs that turn wardrobe data into bundles, catalogue tables and loose pictures. Each
 * item file is a job of its own, which walks its items in order, makes a mesh when the design
 * changes and then writes each item's materials and icons. The finishes returned with a mesh link
 * the two steps. The loaded Wardrobe is shared between these jobs, while the skeleton's template
 * is made by a separate job from the figure alone.
 */
#include "tools/bake/wardrobe/WardrobeStep.h"

#include <fmt/format.h>

#include <future>

#include "tools/bake/wardrobe/Bundles.h"
#include "tools/bake/wardrobe/Item.h"
#include "tools/bake/wardrobe/Tailor.h"

namespace nuvo::bake {
namespace {

/// A picture that is not on a mesh: {"picture": name}, and "layout": "face" to warp it for the head.
Finish LoosePicture(const Table& table) {
  return {.shader = "Unlit/Transparent",
          .color = "#ffffff",
          .picture = table.at("picture"),
          .isFaceLayout = table.value("layout", "") == "face"};
}

/// Writes the design's mesh and returns the finishes of its submeshes.
std::vector<Finish> BakeDesign(const Item& item, const Wardrobe& wardrobe, Outputs& outputs) {
  // A texture takes precedence over pieces and needs no mesh, only a finish for its material. With
  // neither, the list is empty and no material bundle is written.
  if (item.settings.contains("texture")) return {LoosePicture(item.settings["texture"])};
  if (!item.settings.contains("pieces")) return {};
  const Model model = Tailor(item.settings["pieces"], item.settings["colors"], wardrobe);
  const std::string bundle = ModelBundle(item.design, model, wardrobe.skeleton);
  outputs.Write(kBundleFolder / item.ModelPath(), bundle);
  // The same bytes go out a second time under the path that "resource" names.
  if (item.settings.contains("resource")) outputs.Write(item.settings["resource"].get<std::string>() + ".glb", bundle);
  std::vector<Finish> finishes;
  // Kept in the order of the submeshes, so that a finish can be matched to its submesh by
  // position.
  for (const Submesh& submesh : model.submeshes) finishes.push_back(submesh.finish);
  return finishes;
}

// Runs for each item, even where several share a design, since the colours and icons are the
// item's own.
void BakeLooks(const Item& item, std::span<const Finish> finishes, const Wardrobe& wardrobe, Outputs& outputs) {
  const Table& colors = item.settings["colors"];
  if (!finishes.empty()) {
    outputs.Write(kBundleFolder / item.MaterialPath(), MaterialBundle(item.id, finishes, colors, wardrobe));
  }
  size_t index = 0;
  for (const Table& icon : item.settings.value("icons", Table::array())) {
    // Icons are numbered from 0 in the order listed, so reordering the list changes which path
    // each is written to.
    outputs.Write(kBundleFolder / item.IconPath(index++), IconBundle(wardrobe.Draw(icon, {}, colors)));
  }
}

void BakeShelf(const fs::path& file, const Wardrobe& wardrobe, Outputs& outputs) {
  Table rows = Table::array();
  std::string design;
  std::vector<Finish> finishes;
  for (const Item& item : ReadItems(file)) {
    try {
      // The exchange returns the previous design, so neighbours that share one reuse its finishes:
      // designs A, A, B bake two meshes. Items of one design should stand together, as A, B, A
      // would bake A twice.
      if (std::exchange(design, item.design) != item.design) finishes = BakeDesign(item, wardrobe, outputs);
      BakeLooks(item, finishes, wardrobe, outputs);
      rows.push_back(item.CatalogueRow(finishes.size()));
    } catch (const std::exception& error) {
      // Puts the item's id in front of the message, since errors from deeper down do not know
      // which item they concern.
      throw std::runtime_error(fmt::format("{}: {}", item.id, error.what()));
    }
  }
  if (!rows.empty()) outputs.Write("Catalogue/" + file.stem().string() + ".json", rows.dump(1));
  // Needs a name of its own: items() only refers to the table, so a temporary would be gone before
  // the loop ran.
  const Table textures = ReadTable(file).value("textures", Table::object());
  for (const auto& [path, texture] : textures.items()) {
    const Finish finish = LoosePicture(texture);
    outputs.Write(path + ".png",
                  EncodePng(wardrobe.Draw(finish.picture, finish, texture.value("colors", Table::object()))));
  }
}

Table BoneNode(const Skeleton& skeleton, int index) {
  const glm::vec3 place = skeleton.LocalPosition(index);
  Table node = {{"name", skeleton[index].NodeName()}, {"position", {place.x, place.y, place.z}}};
  // Looks only at later bones, so a parent must come before its children. With parents -1, 0, 1,
  // 0, bone 0 gets children 1 and 3, and bone 2 goes under bone 1.
  for (int child = index + 1; child < std::ssize(skeleton.Bones()); ++child) {
    if (skeleton[child].parent == index) node["children"].push_back(BoneNode(skeleton, child));
  }
  return node;
}

}  // namespace

void AddWardrobeJobs(Plan& plan) {
  const fs::path folder = plan.content / "wardrobe";
  // Read once, and only if some job is out of date.
  const std::shared_future wardrobe =
      std::async(std::launch::deferred, [folder] { return std::make_unique<const Wardrobe>(folder); }).share();
  const std::vector<fs::path> shared = Wardrobe::Sources(plan);
  for (const fs::path& file : plan.Files("wardrobe/items", ".jsonc")) {
    // Each job depends on the shared files and its own item file, so editing one item file leaves
    // the other shelves up to date.
    std::vector<fs::path> sources = shared;
    sources.push_back(file);
    plan.Add({.name = plan.NameOf(file), .sources = sources, .run = [=](Outputs& outputs) {
                // The first job to get here does the loading and any others wait for it. If
                // loading throws, each job that asks gets the same exception.
                BakeShelf(file, *wardrobe.get(), outputs);
              }});
  }
  const fs::path figure = folder / "figure.jsonc";
  // Reads the figure itself and does not touch the shared wardrobe, so a change to parts, pictures
  // or the palette does not make it run.
  plan.Add({.name = plan.NameOf(figure), .sources = {figure}, .run = [figure](Outputs& outputs) {
              outputs.Write("ModelPrefabs/skeleton.jsonc", BoneNode(Skeleton(ReadTable(figure)), 0).dump());
            }});
}

}  // namespace nuvo::bake
