#pragma once

#include <optional>
#include <string_view>

namespace nuvo {

/// Each reads a whole text, with blanks around it allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace nuvo
