/*
 * Loads what the items share and answers two questions about it: what colour a name stands for,
 * and what a picture looks like in given colours. The constructor reads everything up front, and
 * the other methods leave it unchanged. Draw puts colours into the SVG text before it is
 * rasterized, so one picture can serve items of many colours.
 */
#include "tools/bake/wardrobe/Wardrobe.h"

#include <fmt/format.h>

#include <stdexcept>

#include "tools/bake/pictures/SvgFile.h"

namespace nuvo::bake {
namespace {

Bitmap Crop(const Bitmap& bitmap, const std::array<int, 4>& window) {
  const auto [left, top, width, height] = window;
  if (left + width > bitmap.width || top + height > bitmap.height) throw std::runtime_error("a face needs 1024 units");
  Bitmap cropped{width, height};
  for (int y = top; y < top + height; ++y) {
    // Four bytes a pixel, row after row: in a bitmap 100 wide, the pixel at left 10, top 2 starts
    // at byte 840.
    const auto row = bitmap.rgba.begin() + 4 * (y * bitmap.width + left);
    cropped.rgba.insert(cropped.rgba.end(), row, row + 4 * width);
  }
  return cropped;
}

}  // namespace

// Multiplying a colour by a paler form of itself deepens it, and the smaller green factor tips it
// to violet. A grey of 0.5 becomes about (0.33, 0.30, 0.33).
glm::vec3 Darker(glm::vec3 color) { return color * mix(color, glm::vec3(1), 0.45f) * glm::vec3(0.9f, 0.82f, 0.9f); }

// Members are built in the order the class declares them, so the figure must stay ahead of the
// skeleton, and both ahead of the face.
Wardrobe::Wardrobe(const fs::path& folder)
    : figure(ReadTable(folder / "figure.jsonc")),
      skeleton(figure),
      face(figure, skeleton),
      scalp(figure.at("scalp")),
      outlines(ReadTable(folder / "outlines.jsonc")),
      palette_(ReadTable(folder / "palette.jsonc")) {
  for (const auto& [name, limb] : figure.at("limbs").items()) {
    // Only a limb with rings can be wrapped in cloth, but every limb can be bound to.
    if (limb.contains("rings")) limbs.emplace(name, limb);
    bindings.try_emplace(name, limb, skeleton);
  }
  const Plan files{.content = folder};
  // A part in a later file replaces an earlier one of the same name, whereas a repeated picture
  // name throws.
  for (const fs::path& file : files.Files("parts", ".jsonc")) parts.update(ReadTable(file));
  for (const fs::path& file : files.Files("pictures", ".svg")) {
    if (IsSharedDefinitions(file)) continue;
    for (SvgSprite& sprite : ReadSprites(file, SharedDefinitionsFor(file, folder))) {
      if (!pictures_.try_emplace(sprite.name, Picture{std::move(sprite.svg), sprite.scale}).second) {
        throw std::runtime_error(fmt::format("two pictures are named \"{}\"", sprite.name));
      }
    }
  }
}

// Must cover whatever the constructor reads, or a change there would not make the jobs run again.
// No extension is given for the folders, so shared SVG definitions count too.
std::vector<fs::path> Wardrobe::Sources(const Plan& plan) {
  std::vector<fs::path> sources = plan.Files("wardrobe/parts");
  for (const fs::path& file : plan.Files("wardrobe/pictures")) sources.push_back(file);
  for (const char* name : {"figure.jsonc", "outlines.jsonc", "palette.jsonc"}) {
    sources.push_back(plan.content / "wardrobe" / name);
  }
  return sources;
}

glm::vec3 Wardrobe::Color(const std::string& name, const Table& colors) const {
  // Splits at the last dash, so shades stack from left to right: "main-dark-light" darkens first
  // and then lightens.
  if (const size_t dash = name.rfind('-'); dash != std::string::npos) {
    const glm::vec3 color = Color(name.substr(0, dash), colors);
    const std::string shade = name.substr(dash + 1);
    if (shade == "dark") return Darker(color);
    if (shade == "deep") return Darker(color) * color * glm::vec3(0.62f, 0.52f, 0.62f) + glm::vec3(0.06f, 0.02f, 0.06f);
    if (shade == "light") return mix(color, glm::vec3(1), 0.4f);
    if (shade == "pale") return mix(color, glm::vec3(1), 0.75f);
    throw std::runtime_error(fmt::format("no shade is named \"{}\"", shade));
  }
  if (colors.contains(name)) {
    Table others = colors;
    // Lets an item's "red" refer to the palette's "red", and stops colours that name each other
    // from looping.
    others.erase(name);
    return Color(colors[name], others);
  }
  if (!name.starts_with('#')) return Color(Named(palette_, name, "colour"), colors);
  const unsigned long rgb = std::stoul(name.substr(1), nullptr, 16);
  // "#ff8000" gives 255, 128 and 0, and so about (1, 0.5, 0).
  return glm::vec3(rgb >> 16, rgb >> 8 & 255, rgb & 255) / 255.f;
}

Bitmap Wardrobe::Draw(const std::string& picture, const Finish& finish, const Table& colors) const {
  const auto found = pictures_.find(picture);
  if (found == pictures_.end()) throw std::runtime_error(fmt::format("no picture is named \"{}\"", picture));
  std::string svg = found->second.svg;
  constexpr std::string_view kVariable = "var(--";
  for (size_t start = 0; (start = svg.find(kVariable, start)) != std::string::npos;) {
    const size_t name = start + kVariable.size(), end = svg.find(')', name);
    // Adding a half rounds to the nearest step: 0.5 becomes 128, written as 80.
    const glm::ivec3 rgb = Color(svg.substr(name, end - name), colors) * 255.f + 0.5f;
    svg.replace(start, end + 1 - start, fmt::format("#{:02x}{:02x}{:02x}", rgb.r, rgb.g, rgb.b));
  }
  const Bitmap bitmap = RasterizeSvg(svg, found->second.scale);
  // A picture laid out for the face is warped whole, and its window is ignored.
  if (finish.isFaceLayout) return face.Warp(bitmap);
  return finish.window[2] > 0 ? Crop(bitmap, finish.window) : bitmap;
}

}  // namespace nuvo::bake
