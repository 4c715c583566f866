#pragma once

#include <span>

#include "tools/bake/Job.h"

namespace nuvo::bake {

/// Draws each of `files`, a PNG file named after a sheet of content/wardrobe/sheets.jsonc, from the baked content.
void WriteContactSheets(const fs::path& content, const fs::path& baked, std::span<const fs::path> files);

}  // namespace nuvo::bake
