/*
 * Splits an SVG sheet into standalone SVG documents, one for each sprite. SharedDefinitionsFor
 * finds the definition files that apply, and ReadSprites merges them into the parsed sheet before
 * CutOut builds a small document around each sprite. MakeSprite prints that document to text and
 * reads the scale and slice. The merge has to come first, since CutOut copies the definitions from
 * the sheet.
 */
#include "tools/bake/pictures/SvgFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace nuvo::bake {
namespace {

pugi::xml_document Parse(const fs::path& file) {
  const std::string text = ReadFile(file);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) {
    // Counts the line breaks before the fault; the offset is capped at the end of the text.
    const auto line = 1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
    throw std::runtime_error(fmt::format("{} in line {} of {}", result.description(), line, file.filename().string()));
  }
  return document;
}

/// The element's own attribute, or else the root's.
pugi::xml_attribute Setting(pugi::xml_node element, const char* name) {
  const pugi::xml_attribute own = element.attribute(name);
  return own ? own : element.parent().attribute(name);
}

// The numbers are separated by white space. A missing attribute reads as empty text and throws, as
// does "10,20" for two numbers, while anything after the Nth number is ignored.
template <size_t N>
std::array<double, N> Numbers(pugi::xml_node element, const char* name) {
  std::istringstream text(Setting(element, name).value());
  std::array<double, N> numbers{};
  for (double& number : numbers) text >> number;
  if (!text) throw std::runtime_error(fmt::format("{} needs {} number(s)", name, N));
  return numbers;
}

// Removes the old attribute first, so that the name never stands twice on one element.
void Set(pugi::xml_node element, const char* name, const std::string& value) {
  element.remove_attribute(name);
  element.append_attribute(name) = value.c_str();
}

SvgSprite MakeSprite(std::string name, pugi::xml_node settings, pugi::xml_node root) {
  std::ostringstream svg;
  root.print(svg, "", pugi::format_raw);
  SvgSprite sprite{.name = std::move(name), .svg = svg.str()};
  if (Setting(settings, "data-scale")) sprite.scale = Numbers<1>(settings, "data-scale")[0];
  if (Setting(settings, "data-slice")) sprite.slice = Numbers<4>(settings, "data-slice");
  return sprite;
}

/// The sheet with only `element` showing. The other sprites become definitions, so that one can use another.
SvgSprite CutOut(pugi::xml_node element) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("svg");
  // The root's attributes come along, so styles and namespaces set there still hold; its size and
  // viewBox are replaced below.
  for (pugi::xml_attribute attribute : element.parent().attributes()) root.append_copy(attribute);
  pugi::xml_node hidden = root.append_child("defs");
  for (pugi::xml_node sibling : element.parent().children()) {
    if (sibling == element) {
      root.append_copy(sibling);
    } else if (!sibling.attribute("data-sprite") || sibling.attribute("id")) {
      hidden.append_copy(sibling);
    }
  }
  const auto [width, height] = Numbers<2>(element, "data-size");
  const bool centered = Setting(element, "data-origin").value() == std::string_view("center");
  Set(root, "width", fmt::to_string(width));
  Set(root, "height", fmt::to_string(height));
  // For a size of 100 x 50 the box starts at -50, -25 if the origin is the center, and otherwise
  // at 0, 0.
  Set(root, "viewBox",
      fmt::format("{} {} {} {}", centered ? -width / 2 : 0, centered ? -height / 2 : 0, width, height));
  return MakeSprite(element.attribute("data-sprite").value(), element, root);
}

}  // namespace

bool IsSharedDefinitions(const fs::path& file) {
  return file.extension() == ".svg" && file.filename().string().starts_with('_');
}

// Climbs from the file's own folder up to and including `top`. For art/ui/a.svg the definitions in
// ui come before those in art, so that the nearer ones win where ids are equal.
std::vector<fs::path> SharedDefinitionsFor(const fs::path& file, const fs::path& top) {
  std::vector<fs::path> found;
  for (fs::path folder = file; folder != top && folder.has_relative_path();) {
    folder = folder.parent_path();
    const auto nearer = std::ssize(found);
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (IsSharedDefinitions(entry.path())) found.push_back(entry.path());
    }
    // Sorts only what this folder added. A directory is listed in no fixed order, and without the
    // sort the choice between equal ids could vary.
    std::sort(found.begin() + nearer, found.end());
  }
  return found;
}

std::vector<SvgSprite> ReadSprites(const fs::path& file, const std::vector<fs::path>& sharedDefinitions) {
  const pugi::xml_document document = Parse(file);
  pugi::xml_node root = document.document_element();
  // Merged definitions may use xlink:href even if this file does not declare the prefix.
  Set(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
  // Appended last: of two equal ids the first counts, so a file's own definitions win.
  pugi::xml_node definitions = root.append_child("defs");
  for (const fs::path& shared : sharedDefinitions) {
    const pugi::xml_document sharedDocument = Parse(shared);
    // These are deep copies, so they outlast the shared document, which goes at the end of each
    // round.
    for (pugi::xml_node child : sharedDocument.document_element().children()) definitions.append_copy(child);
  }
  std::vector<SvgSprite> sprites;
  // Only direct children of the root are considered as sprites.
  for (pugi::xml_node element : root.children()) {
    if (element.attribute("data-sprite")) sprites.push_back(CutOut(element));
  }
  // A file that marks no sprite is one sprite as a whole, named after the file and keeping its own
  // size.
  if (sprites.empty()) sprites.push_back(MakeSprite(file.stem().string(), root, root));
  return sprites;
}

}  // namespace nuvo::bake
