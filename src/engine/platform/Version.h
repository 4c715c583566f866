#pragma once

#include <string_view>

namespace nuvo {

/// The game's version, such as "1.0".
std::string_view Version();

}  // namespace nuvo
