#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/bake/Job.h"

namespace nuvo::bake {

/// One picture of an SVG file, as a document that stands alone.
struct SvgSprite {
  /// The file's own name, or in a sheet the element's `data-sprite`.
  std::string name;
  std::string svg;
  /// Pixels per canvas unit.
  double scale = 2;
  /// The borders that do not stretch, in canvas units: left, top, right, bottom.
  std::array<double, 4> slice{};
};

/// Whether the file only holds definitions for other files: its name begins with an underscore.
bool IsSharedDefinitions(const fs::path& file);

/// The shared definitions that `file` may use: those in its folder and each folder above it up to `top`, nearest first.
std::vector<fs::path> SharedDefinitionsFor(const fs::path& file, const fs::path& top);

/// The one picture of a plain file, or each picture of a sheet. Throws on malformed XML or attributes.
std::vector<SvgSprite> ReadSprites(const fs::path& file, const std::vector<fs::path>& sharedDefinitions);

}  // namespace nuvo::bake
