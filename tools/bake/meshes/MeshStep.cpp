#include "tools/bake/meshes/MeshStep.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/wardrobe/Bundles.h"
#include "tools/bake/wardrobe/Tables.h"

namespace nuvo::bake {
namespace {

std::vector<glm::vec3> Points(const Table& list) {
  std::vector<glm::vec3> points;
  for (const Table& point : list) points.push_back(ToVector(point));
  return points;
}

/// Throws on a key that `table` should not have, which would otherwise be a setting silently ignored.
void RequireOnly(const Table& table, std::initializer_list<std::string_view> keys) {
  for (const auto& [key, value] : table.items())
    if (std::ranges::find(keys, key) == keys.end()) throw std::runtime_error(fmt::format("unknown key \"{}\"", key));
}

/// A band between two curves through the points of "top" and "bottom", facing a camera that looks along +z. u runs
/// from the first point to the last, the same share of it between each two points, and v from the top (0) to the
/// bottom (1). The outer "fadingColumns" at each end fade out through the vertex colour, so that the band has no hard
/// ends.
Model Strip(const Table& strip) {
  RequireOnly(strip, {"top", "bottom", "columns", "fadingColumns"});
  const std::vector<glm::vec3> top = Points(strip.at("top")), bottom = Points(strip.at("bottom"));
  const int columns = strip.at("columns"), fading = strip.value("fadingColumns", 0);
  if (columns < 1 || 2 * fading > columns) throw std::runtime_error("a strip needs columns, and more than fade");
  Model model;
  for (const auto& [curve, v] : {std::pair(&top, 0.f), {&bottom, 1.f}}) {
    for (int column = 0; column <= columns; ++column) {
      const float u = float(column) / float(columns);
      const int fromEnd = std::min(column, columns - column);
      const float alpha = fromEnd < fading ? float(fromEnd) / float(fading) : 1;
      model.vertices.push_back(
          {.position = Spline(*curve, u), .normal = {0, 0, -1}, .uv = {u, v}, .color = {1, 1, 1, alpha}});
    }
  }
  model.JoinGrid(columns + 1, 2, {}, /*isFlipped=*/true);
  return model;
}

void BakeMesh(const fs::path& source, const fs::path& target, Outputs& outputs) {
  const Table description = ReadTable(source);
  RequireOnly(description, {"strip"});
  if (!description.contains("strip")) throw std::runtime_error("a mesh is described as a \"strip\"");
  outputs.Write(target, MeshBundle(target.stem().string(), Strip(description["strip"])));
}

}  // namespace

void AddMeshJobs(Plan& plan) {
  for (const fs::path& source : plan.Files("meshes", ".jsonc")) {
    const fs::path target = source.lexically_relative(plan.content / "meshes").replace_extension(".glb");
    plan.Add({.name = plan.NameOf(source), .sources = {source}, .run = [=](Outputs& outputs) {
                BakeMesh(source, target, outputs);
              }});
  }
}

}  // namespace nuvo::bake
