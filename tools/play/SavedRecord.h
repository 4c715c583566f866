#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Json.h"

namespace nuvo::play {

/// A field of the player's record as it stands in the database file, not in the game's memory. `field` may be a
/// dotted path, with numbers for list entries: "showRecordList.0". Throws std::runtime_error when it is not there.
Json ReadSavedField(const std::filesystem::path& dataFolder, std::string_view field);

}  // namespace nuvo::play
