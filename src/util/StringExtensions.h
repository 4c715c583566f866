#pragma once

#include <string>
#include <string_view>

#include "engine/core/Text.h"

/// Texts are UTF-8; lengths count characters.
namespace nuvo::StringExtensions {

/// The text itself, or its first `maxSize` characters and "... TRUNCATED".
std::string SSubstring(std::string_view text, int maxSize);
/// ASCII bytes, with a question mark for each other character.
std::string ToByteArray(std::string_view text);
/// A short count: "999", "1.000K", "10.0M". A fraction is rounded down first.
std::string KiloFormat(int count);
std::string KiloFormat(float count);

/// These change ASCII letters only. ToLower is the engine's, named here with the rest.
using nuvo::ToLower;
std::string ToTitle(std::string_view text);
/// Without the white space at both ends.
std::string_view Trim(std::string_view text);

}  // namespace nuvo::StringExtensions
