#pragma once

#include <string_view>

#include "engine/core/Json.h"

namespace nuvo::bake {

/// The row as it is stored: with every field, and enumerations as numbers. Throws if the game could not read it, or if
/// it has a key that the game would ignore.
Json CheckedRow(std::string_view table, const Json& row);

}  // namespace nuvo::bake
